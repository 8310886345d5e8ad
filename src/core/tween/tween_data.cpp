#include "core/tween/tween_data.h"

#include <utility>

#include "engine/reflect/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {
namespace {

/// A lone number is an angle for a rotation, and otherwise stands for both x and y.
Vec3 ReadVector(PropertyType property, const Json& json, JsonReader& reader) {
    if (json.IsNumber()) {
        const float number = json.AsFloat();
        return property == PropertyType::localRotation ? Vec3{0, 0, number} : Vec3{number, number};
    }
    Vec2 vector;
    reader.Read(vector, json);
    return {vector.x, vector.y};
}

/// Reads `[from, to]`, where a null start means the target's present value.
void ReadEnds(TweenParameter& parameter, const Json& json, JsonReader& reader) {
    TweenData& data = *parameter.data;
    const TweenValueKind kind = ValueKindOf(data.propertyType);
    if (kind == TweenValueKind::Boolean) {
        data.boolean = json.AsBool();
        return;
    }
    if (!json.IsArray() || json.Size() != 2) {
        throw json.Mismatch("[from, to]");
    }
    const auto read = [&](const Json& value, Color& color, float& number, Vec3& vector) {
        switch (kind) {
            case TweenValueKind::Color: reader.Read(color, value); break;
            case TweenValueKind::Float: reader.Read(number, value); break;
            default: vector = ReadVector(data.propertyType, value, reader);
        }
    };
    if (json.Items()[0].IsNull()) {
        parameter.startFromCurrentValue = true;
    } else {
        read(json.Items()[0], data.FromColor, data.FromFloat, data.FromVector3);
    }
    read(json.Items()[1], data.ToColor, data.ToFloat, data.ToVector3);
}

}  // namespace

TweenValueKind ValueKindOf(PropertyType property) {
    using enum PropertyType;
    switch (property) {
        case color: return TweenValueKind::Color;
        case enable: return TweenValueKind::Boolean;
        case alpha:
        case layoutMinHeight:
        case layoutPreferedHeight:
        case layoutMinWidth: return TweenValueKind::Float;
        default: return property > none && property <= motionCurve ? TweenValueKind::Vector : TweenValueKind::None;
    }
}

void TweenData::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("ease", ease);
    fields.Add("animationCurve", animationCurve);
    fields.Add("motionCurve", motionCurve);
    fields.Add("amplitude", amplitude);
    fields.Add("propertyType", propertyType);
    fields.Add("recursive", recursive);
    fields.Add("additive", additive);
    fields.Add("FromColor", FromColor);
    fields.Add("ToColor", ToColor);
    fields.Add("FromFloat", FromFloat);
    fields.Add("ToFloat", ToFloat);
    fields.Add("FromVector3", FromVector3);
    fields.Add("ToVector3", ToVector3);
    fields.Add("boolean", boolean);
}

void TweenData::CopyValue(const TweenData& tweenData, bool reversed) {
    duration = tweenData.duration;
    ease = tweenData.ease;
    animationCurve = tweenData.animationCurve;
    motionCurve = tweenData.motionCurve;
    amplitude = tweenData.amplitude;
    propertyType = tweenData.propertyType;
    FromColor = tweenData.FromColor;
    ToColor = tweenData.ToColor;
    FromFloat = tweenData.FromFloat;
    ToFloat = tweenData.ToFloat;
    FromVector3 = tweenData.FromVector3;
    ToVector3 = tweenData.ToVector3;
    boolean = tweenData.boolean != reversed;
    if (reversed) {
        std::swap(FromColor, ToColor);
        std::swap(FromFloat, ToFloat);
        std::swap(FromVector3, ToVector3);
    }
}

void TweenParameter::Describe(Fields& fields) {
    fields.Add("data", data);
    fields.Add("target", target).Optional();
    fields.Add("delay", delay);
    fields.Add("startFromCurrentValue", startFromCurrentValue);
    fields.Add("startTarget", startTarget).Optional();
    fields.Add("destinationTarget", destinationTarget).Optional();
    fields.Add("sequenceId", sequenceId);
    fields.Add("Reversed", Reversed);
}

void Codec<TweenParameter>::Read(TweenParameter& parameter, const Json& json, JsonReader& reader) {
    if (json.Contains("data")) {
        reader.ReadFields(json, [&](Fields& fields) { parameter.Describe(fields); });
        return;
    }
    parameter.data = std::make_shared<TweenData>();
    Json plainFields = Json::Object();
    reader.ReadMembers(json, [&](const std::string& key, const Json& value) {
        // "motionCurve" is also a field's name, so that property has no short form.
        const auto property = ParseEnum<PropertyType>(key);
        if (!property || property == PropertyType::motionCurve) {
            plainFields[key] = value;
        } else if (std::exchange(parameter.data->propertyType, *property) == PropertyType::none) {
            ReadEnds(parameter, value, reader);
        } else {
            throw JsonError("An entry animates only one property");
        }
    });
    reader.ReadFields(plainFields, [&](Fields& fields) {
        parameter.Describe(fields);
        parameter.data->Describe(fields);
    });
}

Json Codec<TweenParameter>::Write(const TweenParameter& parameter, JsonWriter& writer) {
    return writer.WriteFields([&](Fields& fields) { const_cast<TweenParameter&>(parameter).Describe(fields); });
}

}  // namespace tarnwick
