// Loading the dictionary index files into buckets and fetching the bucket of a word.
#include "data/dictionary.h"

#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "data/data_checks.h"

#include <algorithm>

namespace ombrix {

int BucketKeyPositions::BucketAt(int p) const {
    auto it = std::lower_bound(Starts.begin(), Starts.end(), p);
    if (it == Starts.end() || *it != p) return 0;
    return static_cast<int>(it - Starts.begin()) + 1;
}

std::string Dictionary_Line_Key(const std::string& line, bool english) {
    const auto semi = line.find(';');
    if (semi == std::string::npos) return {};
    std::string k = Trim(Left(line.substr(0, semi + 1), 3));
    if (Len(k) == 2) k += ' ';
    if (english && Len(k) == 1) k += ";  ";
    return k;
}

void Add_Load_Error(Engine& e, const std::string& line) {
    if (std::find(e.LoadErrors.begin(), e.LoadErrors.end(), line) == e.LoadErrors.end())
        e.LoadErrors.push_back(line);
}

std::string Unreadable_File_Message(const Engine& e, const std::string& what, const std::string& name) {
    return "Cannot read the " + what + " \"" + name + "\" in the data folder \"" +
           e.rt.DataFolder().string() + "\".";
}

bool Open_Target_Word_File(Engine& e) {
    const bool english_target = Mid(e.ModeString, 9, 1) == "E";
    const std::string name = english_target ? "English.wds" : "finnish.wds";
    if (e.TargetWordFile.Open(e.rt.DataFolder() / name)) return true;
    // The open refuses a file it cannot read and one of the wrong shape; say which.
    std::string bytes;
    const std::string fault =
        ReadWholeFile(e.rt.DataFolder() / name, bytes) ? Word_File_Shape_Fault(bytes) : std::string();
    Add_Load_Error(e, fault.empty() ? Unreadable_File_Message(e, "word file", name)
                                    : Damaged_File_Message(e, "word file", name, fault));
    return false;
}

namespace {

// Reads one index file into its key index and buckets. Lines without ";" (and blank lines) have
// no key: they are left out rather than opening a bucket of their own, which would both hide the
// lines after them from their key and give every later key the wrong bucket.
bool Load_Index_File(Engine& e, const std::string& name, bool english, std::string& key_index,
                     StringSlots& buckets, BucketKeyPositions& starts) {
    key_index = "*";
    starts.Starts.clear();
    starts.FirstBucket.clear();
    std::string bytes;
    if (!ReadWholeFile(e.rt.DataFolder() / name, bytes)) {
        buckets.reset(0, 30000);
        Add_Load_Error(e, Unreadable_File_Message(e, "dictionary index", name));
        return false;
    }
    std::vector<std::string> bucket_texts(1);
    std::string previous;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string k = Dictionary_Line_Key(line, english);
        if (k.empty()) continue;
        if (k != previous) {
            previous = k;
            starts.Starts.push_back(Len(key_index));
            key_index += k;
            key_index += '*';
            bucket_texts.emplace_back();
            if (Len(k) == 3) starts.FirstBucket.emplace(k, static_cast<int>(starts.Starts.size()));
            if (!english) DoEvents(e);
        }
        auto& b = bucket_texts.back();
        b += "\r\n";
        b += line;
    }
    // Every key keeps its lines: the arrays grow past their usual 30000 when a file needs it.
    const int n = static_cast<int>(bucket_texts.size()) - 1;
    buckets.reset(0, std::max(30000, n));
    for (int k = 0; k <= n; ++k)
        buckets.set(k, std::move(bucket_texts[static_cast<size_t>(k)]));
    return true;
}

} // namespace

void Load_Bilingual_Dictionaries(Engine& e) {
    auto& notice = e.ui.Form1.Text2;
    DoEvents(e);
    notice[1].Visible = false;
    notice[3].Visible = false;
    Load_Index_File(e, "Finnish.db", false, e.FinnishKeyIndex, e.FinnishBuckets, e.FinnishKeyStarts);
    notice[1].Visible = true;
    notice[3].Visible = true;
    DoEvents(e);
    Load_Index_File(e, "English.db", true, e.EnglishKeyIndex, e.EnglishBuckets, e.EnglishKeyStarts);
    DoEvents(e);
    for (int k = 0; k <= 3; ++k)
        notice[k].Visible = false;
    // A fetch after a reload must not serve a bucket of the old data.
    e.BucketKey = "xxx";
}

void Load_Dictionary_Bucket(Engine& e, std::string& Word) {
    DoEvents(e);
    const std::string first3 = Left(Word, 3);
    std::string h = first3;
    if (Len(h) == 2)
        h += ";";
    else if (Len(h) == 1)
        h += "; ";
    h = Trim(h);
    if (e.SingleWordMode > 0) e.BucketKey = "xxx";
    const bool finnish = UCase(e.ModeString) == "OMBRIX_SE";
    const std::string language = finnish ? "S" : "E";
    if ((first3 == e.BucketKey && language == e.BucketLanguage) || h.empty()) return;
    const std::string& index = finnish ? e.FinnishKeyIndex : e.EnglishKeyIndex;
    const StringSlots& buckets = finnish ? e.FinnishBuckets : e.EnglishBuckets;
    const BucketKeyPositions& starts = finnish ? e.FinnishKeyStarts : e.EnglishKeyStarts;
    int n = 0;
    // A three-character search text finds exactly its own key; shorter ones match a key prefix.
    if (Len(h) == 3 && h.find('*') == std::string::npos) {
        const auto it = starts.FirstBucket.find(h);
        n = it == starts.FirstBucket.end() ? 0 : it->second;
    } else {
        const int p = InStr(index, "*" + h);
        n = p > 0 ? starts.BucketAt(p) : 0;
    }
    if (n > 0)
        e.DictBucket.set(1, "\n" + buckets.get(n) + "\r");
    else
        e.DictBucket.set(1, "xxx");
    DoEvents(e);
    e.BucketKey = first3;
    e.BucketLanguage = language;
}

} // namespace ombrix
