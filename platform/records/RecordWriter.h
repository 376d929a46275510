#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Writes values as compact JSON. It is the visitor that a record's `Members` gets when the record is written.
class RecordWriter {
public:
    template <class T>
    void operator()(const char* name, const T& member) {
        WriteName(name);
        Write(member);
    }
    // A member's range matters only to the reader.
    template <class T, class Range>
    void operator()(const char* name, const T& member, const Range&) {
        (*this)(name, member);
    }

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(const std::string& value);

    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& element : list) {
            Separate();
            Write(element);
        }
        text += ']';
    }

    // The format has no null: an absent record is written with its defaults.
    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        record ? Write(*record) : Write(T{});
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else {
            text += '{';
            const_cast<T&>(value).Members(*this);  // one list serves reading too, so it cannot be const
            text += '}';
        }
    }

    std::string TakeText() { return std::move(text); }

private:
    void Separate();
    void WriteName(const char* name);

    std::string text;
};
