#pragma once

#include <memory>
#include <string>

#include "engine/reflect/record.h"
#include "engine/scene/component.h"

namespace tarnwick {

// Demonstrations of the kit's widgets. Nothing refers to them; each acts when a scene holds it.

/// One entry of the selection list demo.
class DataDemo : public Record {
public:
    explicit DataDemo(std::string name = {}) : Name(std::move(name)) {}
    void Describe(Fields& fields) override;

    std::string Name;
};

/// Fills the selection list on its own object with four entries.
class UISelectionListDemo : public Component {
protected:
    void OnStart() override;

private:
    void OnItemSelected(const std::shared_ptr<Record>& item);
};

/// A target for a drop-down list's buttons.
class DropDownListTest : public Component {
public:
    void Describe(Fields& fields) override;
    void OnItem0Pressed() {}
    void OnItem2Pressed() {}
    void OnItem3Pressed() {}
};

/// Follows nothing yet: a place for pointer experiments.
class TrackMouseMovement : public Component {};

}  // namespace tarnwick
