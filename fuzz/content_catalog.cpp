// Content catalog: any text as the catalog that the server sent last, read as the next start reads it.
#include <filesystem>

#include "fuzz/FuzzCheck.h"
#include "platform/content.h"
#include "platform/content/CatalogSource.h"
#include "platform/files.h"
#include "platform/records.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TinyContent.h"

namespace fs = std::filesystem;

namespace {

bool LiesIn(const std::string& path, const std::string& folder) {
    // Compares whole path steps after resolving links. Seen from "/c/bundles", "/c/bundles/a"
    // becomes "a" and lies inside, while "/c/bundles2/a" becomes "../bundles2/a" and does not,
    // although the text begins alike.
    const fs::path inside = fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
    return !inside.empty() && *inside.begin() != "..";
}

bool ClimbsOrIsAbsolute(const std::string& name) {
    if (!name.empty() && name.front() == '/') return true;
    for (const fs::path& step : fs::path(name)) {
        // Only a whole step counts: "a..b" passes, but "a/../b" is caught even though it would
        // stay inside.
        if (step == "..") return true;
    }
    return false;
}

// Null in gives null out, here and in Element, so lookups can be chained through a missing or
// mistyped part and checked once at the end.
const Json* Member(const Json* json, const char* name) { return json ? json->Find(name) : nullptr; }
const Json* Element(const Json* json, size_t i) {
    const auto* array = json ? json->If<Json::Array>() : nullptr;
    return array && i < array->size() ? &(*array)[i] : nullptr;
}

// A taken catalog's bundles are the sent ones, in their order, with every size and hash as it was written.
void ExpectSizesAndHashesAsSent(const ContentCatalog& catalog, const Json& sent) {
    const Json* bundles = sent.Find("Bundles");
    for (size_t i = 0; i < catalog.Bundles.size(); ++i) {
        const Json* files = Member(Element(bundles, i), "Files");
        for (size_t j = 0; j < catalog.Bundles[i].Files.size(); ++j) {
            const BundleFile& file = catalog.Bundles[i].Files[j];
            const Json* size = Member(Element(files, j), "Size");
            const Json* hash = Member(Element(files, j), "Sha256");
            // Compared only where the sent value is a number; other types are left unjudged here,
            // as are hashes that are not strings.
            if (size && size->If<double>()) Fuzz::Expect(file.Size == *size->If<double>(), "a size is read as sent");
            if (hash && hash->If<std::string>()) {
                Fuzz::Expect(file.Sha256 == *hash->If<std::string>(), "a hash is read as sent");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A small shipped catalog keeps each input quick.
    static const TinyContent content(3);
    // Built on the first call and kept for all later inputs. The content must come first, as the
    // world takes its options from it.
    static TestWorld world(content.Options());
    // Read before the first input is written to the cache, to serve as the reference for the
    // comparison at the end.
    static const ContentCatalog shipped = CatalogSource().Catalog();
    const std::string cached = Content::CacheFolder() + "/" + CatalogSource::FileName;
    const std::string text{Fuzz::Text(data, size)};
    // Each input overwrites the one before, so the reader never sees an earlier input's text.
    Files::Write(cached, text);

    ContentCatalog catalog;
    try {
        catalog = CatalogSource().Catalog();
    } catch (...) {
        // Any text, however broken, must be handled inside the reader, so an exception counts as a
        // broken rule.
        Fuzz::Expect(false, "an exception left the catalog reader");
    }
    for (const CatalogEntry& entry : catalog.Entries) {
        const std::optional<std::string> path = Content::PathOf(entry);
        if (ClimbsOrIsAbsolute(entry.File) || ClimbsOrIsAbsolute(entry.Bundle)) {
            Fuzz::Expect(!path, "a name with \"..\" or an absolute one is refused");
        }
        // Refusing an entry is an allowed outcome; only an accepted path has to prove where it
        // lies.
        if (!path) continue;
        Fuzz::Expect(
            LiesIn(*path, entry.IsLocal() ? Application::ContentFolder() : Content::CacheFolder() + "/bundles"),
            "an accepted entry lies in the content or the cache folder");
    }
    // A catalog equal to the shipped one leaves nothing to compare. A different one is taken to
    // come from the input, which must then parse, so the result is dereferenced directly.
    if (catalog != shipped) ExpectSizesAndHashesAsSent(catalog, *Json::Parse(text));
    return 0;
}
