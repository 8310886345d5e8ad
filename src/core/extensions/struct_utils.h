#pragma once

#include <cstring>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

/// Fixed-size records as bytes, in the machine's byte order.
namespace tarnwick::StructUtils {

/// Hidden padding would put stray memory into files, so a record spells its padding out as fields.
template <class T>
concept PlainRecord = std::has_unique_object_representations_v<T>;

template <PlainRecord T>
std::string GetBytes(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Throws std::out_of_range when there are too few bytes.
template <PlainRecord T>
T FromBytes(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) {
        throw std::out_of_range("Too few bytes for the record");
    }
    T record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

/// Bytes past the end of the stream read as zeros.
template <PlainRecord T>
T ReadStruct(std::istream& reader) {
    std::string bytes(sizeof(T), '\0');
    reader.read(bytes.data(), sizeof(T));
    return FromBytes<T>(bytes);
}

template <PlainRecord T>
void WriteStruct(std::ostream& writer, const T& record) {
    writer << GetBytes(record);
}

}  // namespace tarnwick::StructUtils
