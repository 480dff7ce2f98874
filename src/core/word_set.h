// A blank-separated word list as a set, for testing one word after another against it.
#pragma once

#include "core/text.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace ombrix {

/// Answers InList(list, w), or InList(LCase(list), w), without searching the list: the words
/// that stand between two blanks of the list are put in a set, which is built again only when it
/// is asked about another list. A word that holds a blank (or none at all) can match across the
/// list's words, and is looked for in the list itself. The list as given and the list in lower
/// case have a set each, so one list can be asked both ways.
class WordSet {
  public:
    bool InList(const std::string& list, std::string_view w) { return plain_.Holds(list, w, false); }
    bool InLowerCasedList(const std::string& list, std::string_view w) { return lowered_.Holds(list, w, true); }

  private:
    class Cache {
      public:
        Cache() = default;
        // The set points into the object's own copy of the list: a copy builds its own afresh.
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            built_ = false;
            return *this;
        }
        bool Holds(const std::string& list, std::string_view w, bool lower) {
            if (!built_ || list != source_) Build(list, lower);
            if (w.empty() || w.find(' ') != std::string_view::npos) return ombrix::InList(words_, w);
            return set_.count(w) > 0;
        }

      private:
        void Build(const std::string& list, bool lower) {
            built_ = true;
            source_ = list;
            words_ = lower ? LCase(list) : list;
            set_.clear();
            const std::string_view all(words_);
            // Only a word with a blank on both sides is listed.
            size_t blank = all.find(' ');
            while (blank != std::string_view::npos) {
                const size_t next = all.find(' ', blank + 1);
                if (next == std::string_view::npos) break;
                if (next > blank + 1) set_.insert(all.substr(blank + 1, next - blank - 1));
                blank = next;
            }
        }
        bool built_ = false;
        std::string source_;
        std::string words_;
        std::unordered_set<std::string_view> set_;
    };
    Cache plain_;
    Cache lowered_;
};

} // namespace ombrix
