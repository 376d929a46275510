#pragma once

#include <map>
#include <memory>
#include <span>
#include <type_traits>

#include "platform/records/Json.h"

struct Color;
struct Vector2;
struct Vector3;

// The whole numbers a member may hold. A stored number outside them is read as a value of the wrong type.
struct IntRange {
    int Min;
    int Max;
};

// Where a JSON value came from, and what was wrong in it.
struct RecordSource {
    std::string Name;                   // a file's path or a store key, for messages
    std::vector<std::string> Problems;  // one per value of the wrong type, naming it
};

// Reads one JSON value. It is the visitor that a record's `Members` gets when the record is read.
// Each `Read` leaves its target alone, notes a problem and gives false when the value has the wrong type.
class RecordReader {
public:
    RecordReader(const Json& json, RecordSource& source) : json(json), source(source) {}

    // A member that is missing or null keeps its value.
    template <class T>
    void operator()(const char* name, T& member) const {
        const Json* value = json.Find(name);
        if (value && !value->IsNull()) RecordReader(*value, *this, name).Read(member);
    }

    // The same for a member with a range: `visit("LevelIndex", LevelIndex, IntRange{0, 1'000'000})`.
    void operator()(const char* name, int& member, IntRange range) const {
        const Json* value = json.Find(name);
        if (value && !value->IsNull()) RecordReader(*value, *this, name).Read(member, range);
    }

    bool Read(bool& value) const;
    bool Read(int& value) const;
    bool Read(int& value, IntRange range) const;
    bool Read(float& value) const;
    bool Read(std::string& value) const;
    bool Read(Vector2& value) const;  // [x, y]
    bool Read(Vector3& value) const;  // [x, y, z] or [x, y]
    bool Read(Color& value) const;    // [r, g, b, a] or [r, g, b], each from 0 to 1
    bool Read(Json& value) const;

    // An element of the wrong type keeps its place in the list, with its default.
    template <class T>
    bool Read(std::vector<T>& list) const {
        const auto* elements = json.If<Json::Array>();
        if (!elements) return Reject("a list");
        list.clear();
        for (const Json& value : *elements) {
            T element{};
            RecordReader(value, *this, std::to_string(list.size())).Read(element);
            list.push_back(std::move(element));
        }
        return true;
    }

    // An object whose member names are data.
    template <class T>
    bool Read(std::map<std::string, T>& map) const {
        const auto* members = json.If<Json::Object>();
        if (!members) return Reject("an object");
        map.clear();
        for (const auto& [name, value] : *members) RecordReader(value, *this, name).Read(map[name]);
        return true;
    }

    template <class T>
    bool Read(std::optional<T>& target) const {
        T value{};
        if (!Read(value)) return false;
        target = std::move(value);
        return true;
    }

    // Enumerations, records, and any type that has a free `bool ReadJson(const RecordReader&, T&)`.
    template <class T>
    bool Read(T& value) const {
        if constexpr (requires { ReadJson(*this, value); }) {
            return ReadJson(*this, value);
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            const bool isRead = Read(number);
            value = static_cast<T>(number);
            return isRead;
        } else {
            return ReadRecord(value);
        }
    }

    const Json& Value() const { return json; }
    const std::string& SourceName() const { return source.Name; }
    // The way to this value from the top of the text: "Stages.0.Groups".
    std::string Path() const;
    // Notes that this value is not `expected` ("a list"). Always false.
    bool Reject(const std::string& expected) const;

private:
    RecordReader(const Json& json, const RecordReader& parent, std::string name)
        : json(json), source(parent.source), parent(&parent), name(std::move(name)) {}

    template <class T>
    bool ReadRecord(T& record) const {
        if (!json.If<Json::Object>()) return Reject("an object");
        record.Members(*this);
        return true;
    }

    template <class T>
    bool ReadRecord(std::shared_ptr<T>& target) const {
        auto record = std::make_shared<std::remove_const_t<T>>();
        if (!Read(*record)) return false;
        target = std::move(record);
        return true;
    }

    // The last of `numbers` may be left out when `required` is one less than their count.
    bool ReadNumbers(std::span<float> numbers, size_t required) const;

    const Json& json;
    RecordSource& source;
    const RecordReader* parent = nullptr;
    std::string name;
};
