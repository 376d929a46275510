// Stored records: any text under a record's key, read as the saver reads it at the start of a run.
#include <exception>
#include <optional>

#include "fuzz/FuzzCheck.h"
#include "platform/prefs.h"
#include "platform/records.h"
#include "shell/PrefsSaver.h"
#include "tests/support/SpawnDataManagers.h"
#include "tests/support/StoredRecords.h"
#include "tests/support/TestWorld.h"

namespace {

TestWorld& World() {
    static TestWorld world;
    return world;
}

// A run on the same store, with nothing read yet.
void NewRun() {
    World().Restart();
    World().Logs().Clear();
    SpawnClockManagers();
}

template <class T>
std::string ReadAndSave(const std::string& rule) {
    try {
        T::Ins();
        PrefsSaver::Ins()->SaveProgress();
    } catch (...) {
        Fuzz::Expect(false, rule + ": an exception left the reader");
    }
    return Prefs::GetString(T::FullName);
}

// What a record made fresh writes. It may hold today's date, so it is made again once the cached one differs.
template <class T>
bool IsFresh(const std::string& written) {
    static std::string fresh;
    if (written == fresh) return true;
    World().RestartAsNewPlayer();
    NewRun();
    fresh = ReadAndSave<T>("a fresh record");
    return written == fresh;
}

template <class T>
void Check(const std::string& text) {
    const std::string key = T::FullName;
    World().RestartAsNewPlayer();
    NewRun();
    Prefs::SetString(key, text);
    const std::optional<Json> json = Json::Parse(text);
    const bool isObject = json && json->If<Json::Object>();

    const std::string written = ReadAndSave<T>(key + " read");
    const bool isRefused = !World().Logs().Errors().empty();
    if (!isObject || isRefused) {
        Fuzz::Expect(Prefs::GetString(key + ".unreadable") == text, key + ": refused text is kept aside");
    } else {
        Fuzz::Expect(!Prefs::HasKey(key + ".unreadable"), key + ": readable text is not kept aside");
    }

    NewRun();
    Fuzz::Expect(ReadAndSave<T>(key + " read again") == written, key + ": what was written reads back the same");
    Fuzz::Expect(World().Logs().Errors().empty(), key + ": what was written reads without an error");
    // Last, since it may begin a run on an empty store.
    if (!isObject) Fuzz::Expect(IsFresh<T>(written), key + ": text that is no JSON object gives a fresh record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text{Fuzz::Text(data, size)};
    ForEachStoredRecord([&]<class T>() { Check<T>(text); });
    return 0;
}
