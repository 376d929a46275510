/*
 * Converts a parsed value to a plain type, checking its type and range before touching the target.
 * A mismatch ends in Reject, which adds a line to the source shared by all nested readers and
 * returns false, so each Read can pass that result straight on.
 */
#include "platform/records/RecordReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math.h"

namespace {

template <class T>
bool IsNumberWithin(const Json& json) {
    // `lowest`, not `min`, which for a float is the smallest positive value and would refuse zero
    // and every negative number.
    const double* number = json.If<double>();
    return number && *number >= std::numeric_limits<T>::lowest() && *number <= std::numeric_limits<T>::max();
}

}  // namespace

bool RecordReader::Read(bool& value) const {
    if (!json.If<bool>()) return Reject("true or false");
    value = *json.If<bool>();
    return true;
}

bool RecordReader::Read(int& value) const {
    // Json holds numbers as doubles, so 3.0 passes as 3 and 2.5 is refused. The range must be
    // tested before the cast below, which is undefined for a double that does not fit an int.
    if (!IsNumberWithin<int>(json) || std::fmod(*json.If<double>(), 1) != 0) return Reject("a 32-bit whole number");
    value = static_cast<int>(*json.If<double>());
    return true;
}

bool RecordReader::Read(int& value, IntRange range) const {
    // Read into a local, so that a number outside the range leaves `value` as it was.
    int number = 0;
    if (!Read(number)) return false;
    if (number < range.Min || number > range.Max) {
        return Reject("a whole number from " + std::to_string(range.Min) + " to " + std::to_string(range.Max));
    }
    value = number;
    return true;
}

bool RecordReader::Read(float& value) const {
    if (!IsNumberWithin<float>(json)) return Reject("a number");
    value = static_cast<float>(*json.If<double>());
    return true;
}

bool RecordReader::Read(std::string& value) const {
    if (!json.If<std::string>()) return Reject("a text");
    value = *json.If<std::string>();
    return true;
}

bool RecordReader::Read(Vector2& value) const {
    float xy[2] = {};
    if (!ReadNumbers(xy, 2)) return false;
    value = {xy[0], xy[1]};
    return true;
}

bool RecordReader::Read(Vector3& value) const {
    float xyz[3] = {};
    // Two numbers are enough: [1, 2] gives (1, 2, 0).
    if (!ReadNumbers(xyz, 2)) return false;
    value = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool RecordReader::Read(Color& value) const {
    // The preset alpha survives a list of three, so [1, 0, 0] reads as opaque red.
    float rgba[4] = {0, 0, 0, 1};
    if (!ReadNumbers(rgba, 3)) return false;
    value = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

bool RecordReader::Read(Json& value) const {
    value = json;
    return true;
}

// Stops one reader below the top, which has no name: nested readers named Stages, 0 and Groups
// give "Stages.0.Groups".
std::string RecordReader::Path() const { return parent && parent->parent ? parent->Path() + "." + name : name; }

bool RecordReader::Reject(const std::string& expected) const {
    source.Problems.push_back((parent ? Path() : "the value") + " is not " + expected);
    return false;
}

bool RecordReader::ReadNumbers(std::span<float> numbers, size_t required) const {
    const auto* elements = json.If<Json::Array>();
    // The upper limit on the size keeps the copy below inside `numbers`.
    if (!elements || elements->size() < required || elements->size() > numbers.size() ||
        !std::ranges::all_of(*elements, IsNumberWithin<float>)) {
        return Reject("a list of " + std::to_string(numbers.size()) + " numbers");
    }
    std::ranges::transform(*elements, numbers.begin(),
                           [](const Json& each) { return static_cast<float>(*each.If<double>()); });
    return true;
}
