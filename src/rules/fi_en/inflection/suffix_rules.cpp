// The plain key tests of the suffix rows, out of line: most keys are rejected by the row's bloom
// before they get here.
#include "rules/fi_en/inflection/suffix_rules.h"

namespace ombrix::suffix_rules {

bool PassesPlain(std::string_view key, const KeyTest& t) {
    switch (t.test) {
    case Test::EndsIn:
        return plain::EndsIn(key, t.k, t.text);
    case Test::TailWithin:
        return plain::TailWithin(key, t.k, t.text);
    case Test::TailAndBlankIn:
        return plain::TailAndBlankIn(key, t.k, t.text);
    case Test::KeyIn:
        return plain::KeyIn(key, t.text);
    case Test::KeyIs:
        return key == t.text;
    }
    return false;
}

} // namespace ombrix::suffix_rules
