/*
 * Finds which files of the remote bundles the cache lacks, downloads them a few at a time, and
 * stores a file once its size and SHA-256 match the catalog. FindMissing makes the list that
 * TotalSize and Download take. Download checks the names, waits out the pauses left by earlier
 * failures, then drives a DownloadQueue frame by frame until it is empty or a file fails. The
 * failures are kept in the run's state and not in the queue, so a later Download that includes the
 * same file waits too, or is refused.
 */
#include "platform/content/BundleCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <list>
#include <map>
#include <set>

#include "platform/content/Content.h"
#include "platform/content/Sha256.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text.h"

using BundleCache::MissingFile;

namespace {

constexpr size_t ParallelTransfers = 4;
// A file that fails is asked for again only after a pause that doubles each time, and not at all after a few tries.
constexpr int MaxTries = 6;
constexpr double FirstPauseSeconds = 1;
constexpr double LongestPauseSeconds = 30;

// The files that failed in this run, by their path on the server.
struct FailedFiles {
    // An entry lasts until its file is stored, so the count runs on over separate downloads.
    struct Failure {
        int count = 0;
        double retryAt = 0;  // in real seconds since start
    };
    std::map<std::string, Failure> byPath;
};

// Returns false in all cases, so that a caller can warn and fail in one expression.
bool Refuse(const MissingFile& missing, const std::string& reason) {
    Log::Warning(Format("Cannot download '{0}' of bundle '{1}': {2}", missing.File.Name, missing.Bundle, reason));
    return false;
}

// The bundle is part of the key, as two bundles may hold files of the same name.
std::string ServerPath(const MissingFile& missing) { return missing.Bundle + "/" + missing.File.Name; }

void NoteOutcome(const MissingFile& missing, bool isStored) {
    auto& failures = RunState<FailedFiles>().byPath;
    if (isStored) {
        failures.erase(ServerPath(missing));
        return;
    }
    // The first failure creates the entry with a count of 0, so the count is 1 when the pause is
    // worked out. The pauses are then 1, 2, 4, 8 and 16 seconds; a sixth would be 32, cut to 30,
    // but at that count RetryTime gives up on the file.
    FailedFiles::Failure& failure = failures[ServerPath(missing)];
    ++failure.count;
    const double pause = std::min(FirstPauseSeconds * std::pow(2.0, failure.count - 1), LongestPauseSeconds);
    failure.retryAt = Time::RealtimeSinceStartup() + pause;
}

// When the last pause of the files that failed before ends; nothing when one has been tried too often.
std::optional<double> RetryTime(const std::vector<MissingFile>& files) {
    // Stays 0 when none of the files has failed, which lets the wait in Download end at once.
    double retryAt = 0;
    const auto& failures = RunState<FailedFiles>().byPath;
    for (const MissingFile& missing : files) {
        const auto failure = failures.find(ServerPath(missing));
        if (failure == failures.end()) continue;
        // One file that has used up its tries refuses the whole list, before any request is made.
        if (failure->second.count >= MaxTries) {
            Refuse(missing, Format("it failed {0} times, and is not asked for again in this run", MaxTries));
            return std::nullopt;
        }
        retryAt = std::max(retryAt, failure->second.retryAt);
    }
    return retryAt;
}

bool Matches(const BundleFile& file, const std::string& bytes) {
    // The size is compared first, so that bytes of the wrong length are not hashed.
    return std::ssize(bytes) == file.Size && Sha256Hex(bytes) == file.Sha256;
}

// The name of a bundle's folder below the data folder; nothing when it would lead out of the cache.
std::optional<std::string> FolderNameOf(const std::string& bundle) {
    if (!OwnFolder::IsName(bundle)) return std::nullopt;
    return Format("{0}/bundles/{1}", Content::CacheFolderName, bundle);
}

// The same for one of its files.
std::optional<std::string> NameOf(const std::string& bundle, const std::string& file) {
    const std::optional<std::string> folder = FolderNameOf(bundle);
    if (!folder || !OwnFolder::IsName(file)) return std::nullopt;
    return *folder + "/" + file;
}

// The bundle's folder in the cache, opened once for all its files; nothing before its first download.
std::optional<OwnFolder> CachedBundle(const std::string& bundle) {
    const std::optional<std::string> name = FolderNameOf(bundle);
    const std::optional<OwnFolder> data = OwnFolder::Open(Application::DataFolder());
    return name && data ? data->FolderIfThere(*name) : std::nullopt;
}

// Reads and hashes the stored file on each call, so a damaged or outdated copy counts as missing
// and is overwritten by the next download. A name that is not allowed counts as missing too, and
// Download then refuses it.
bool IsCached(const std::optional<OwnFolder>& bundle, const BundleFile& file) {
    const std::optional<std::string> bytes =
        bundle && OwnFolder::IsName(file.Name) ? bundle->Read(file.Name) : std::nullopt;
    return bytes && Matches(file, *bytes);
}

// The write comes last, so a failed or mismatched response leaves an older copy in the cache
// untouched.
bool Store(const MissingFile& missing, const HttpResponse& response) {
    if (!response.Succeeded()) return Refuse(missing, response.Error);
    if (!Matches(missing.File, response.Body)) return Refuse(missing, "its size or hash is not the catalog's");
    const std::optional<std::string> name = NameOf(missing.Bundle, missing.File.Name);
    const std::optional<OwnFolder> data = OwnFolder::Open(Application::DataFolder());
    return (name && data && data->Write(*name, response.Body)) || Refuse(missing, "the cache cannot be written");
}

// The files of one download, a few under way at a time.
class DownloadQueue {
public:
    explicit DownloadQueue(const std::vector<MissingFile>& files) : files(files) {}

    bool IsEmpty() const { return started == files.size() && running.empty(); }

    void StartMore() {
        while (started < files.size() && running.size() < ParallelTransfers) running.emplace_back(files[started++]);
    }

    // False when one of them failed.
    bool StoreEnded() {
        // Goes through the transfers under way without waiting for any. A failure returns at once
        // and leaves its entry in the list, so the queue must not be used after that.
        for (auto each = running.begin(); each != running.end();) {
            if (!each->transfer.Poll()) {
                ++each;
                continue;
            }
            const bool isStored = Store(each->missing, each->transfer.Response());
            NoteOutcome(each->missing, isStored);
            if (!isStored) return false;
            storedBytes += each->missing.File.Size;
            each = running.erase(each);
        }
        return true;
    }

    // Counts the stored files in full and the others by what has arrived. With files of 300 and
    // 100 bytes, the first stored and 50 bytes of the second received, it is 350 / 400 = 0.875.
    // The total is above 0 as long as there is a file, and Download does not ask for the fraction
    // of an empty queue.
    float Fraction() const {
        int64_t received = storedBytes;
        for (const Running& each : running) received += std::ssize(each.transfer.Response().Body);
        return static_cast<float>(received) / static_cast<float>(BundleCache::TotalSize(files));
    }

private:
    struct Running {
        // A negative size in the catalog is taken as 0 here, since the cast to size_t would make a
        // huge limit of it.
        explicit Running(const MissingFile& missing)
            : missing(missing),
              transfer({.Url = BundleCache::RemoteUrl(missing.Bundle + "/" + missing.File.Name),
                        .MaxBodyBytes = static_cast<size_t>(std::max(missing.File.Size, 0))}) {}

        // Points into the vector given to the queue, which must therefore outlive the queue and
        // keep its elements in place.
        const MissingFile& missing;
        HttpTransfer transfer;
    };

    const std::vector<MissingFile>& files;
    // A list, so that erasing a transfer that has ended does not move the others.
    std::list<Running> running;
    // Index of the next file to start; those before it are stored, under way or failed.
    size_t started = 0;
    int64_t storedBytes = 0;
};

}  // namespace

std::string BundleCache::RemoteUrl(const std::string& path) {
    std::string base = Settings::GetString("content.remote");
    // A setting without a scheme is a folder. The path operator keeps an absolute one as it is and
    // puts a relative one below the content folder. A setting with a scheme is used unescaped.
    if (base.find("://") == std::string::npos) {
        base = "file://" + Http::EscapePath((std::filesystem::absolute(Application::ContentFolder()) / base).string());
    }
    if (!base.ends_with('/')) base += '/';
    return base + Http::EscapePath(path);
}

std::optional<std::string> BundleCache::PathOf(const std::string& bundle, const std::string& file) {
    const std::optional<std::string> name = NameOf(bundle, file);
    return name ? std::optional(Application::DataFolder() + "/" + *name) : std::nullopt;
}

std::optional<std::vector<MissingFile>> BundleCache::FindMissing(const ContentCatalog& catalog,
                                                                 const std::string& key) {
    // Keeps an unknown key, which gives nothing, apart from a key with local entries alone, which
    // gives an empty list.
    if (!catalog.FindEntry(key)) return std::nullopt;
    // A label can match several entries of one bundle; the set lists that bundle once.
    std::set<std::string> bundleNames;
    for (const CatalogEntry& entry : catalog.Entries) {
        if (entry.AnswersTo(key) && !entry.IsLocal()) bundleNames.insert(entry.Bundle);
    }

    std::vector<MissingFile> missing;
    for (const std::string& name : bundleNames) {
        const ContentBundle* bundle = catalog.FindBundle(name);
        if (!bundle) return std::nullopt;
        const std::optional<OwnFolder> cached = CachedBundle(name);
        // All files of the bundle are wanted, not just the one that the entry names.
        for (const BundleFile& file : bundle->Files) {
            if (!IsCached(cached, file)) missing.push_back({name, file});
        }
    }
    return missing;
}

int64_t BundleCache::TotalSize(const std::vector<MissingFile>& files) {
    int64_t total = 0;
    // At least a byte each, so that 0 always means that nothing is missing.
    for (const MissingFile& missing : files) total += std::max(missing.File.Size, 1);
    return total;
}

Task<bool> BundleCache::Download(std::vector<MissingFile> files, std::function<void(float)> onProgress) {
    // All names are checked before the first request, so one bad name means that nothing is
    // fetched.
    for (const MissingFile& missing : files) {
        if (!PathOf(missing.Bundle, missing.File.Name)) co_return Refuse(missing, "its name leads out of the cache");
    }
    const std::optional<double> retryAt = RetryTime(files);
    if (!retryAt) co_return false;
    while (Time::RealtimeSinceStartup() < *retryAt) {
        if (onProgress) onProgress(0);
        co_await NextFrame{};
    }
    DownloadQueue queue(files);
    while (!queue.IsEmpty()) {
        if (onProgress) onProgress(queue.Fraction());
        queue.StartMore();
        co_await NextFrame{};
        // Leaving here destroys the queue along with its unfinished transfers. Those get no
        // failure noted, so they have no pause to wait out next time.
        if (!queue.StoreEnded()) co_return false;
    }
    co_return true;
}
