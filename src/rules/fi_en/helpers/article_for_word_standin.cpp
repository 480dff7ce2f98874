// Stand-in until the article choice for a word is built: no article is chosen.
#include "core/engine.h"
#include "rules/fi_en/helpers/fien_helpers.h"

namespace ombrix {

void Choose_Article_For_Word(Engine&, std::string&, std::string& Article) {
    Article.clear();
}

} // namespace ombrix
