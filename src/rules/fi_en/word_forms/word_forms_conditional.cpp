// The English conditional of a verb with its subject: "would" before the subject, or a modal's own
// conditional, which takes no "would" ("could you", "might we").
#include "core/literal_lists.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"

#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// A modal and its conditional; the modals not listed are their own ("could", "must").
struct ModalConditional {
    std::string_view modal, conditional;
};
constexpr ModalConditional kModalConditionals[] = {
    {"can", "could"}, {"may", "might"}, {"will", "would"}, {"shall", "should"}};

} // namespace

std::string English_Conditional(std::string_view would_subject, std::string_view verb) {
    constexpr std::string_view kWould = "would ";
    if (!would_subject.starts_with(kWould) || !InWords<word_forms::kModals>(verb))
        return std::string(would_subject) + std::string(verb);
    std::string_view conditional = verb;
    for (const ModalConditional& row : kModalConditionals)
        if (row.modal == verb) conditional = row.conditional;
    std::string_view subject = would_subject.substr(kWould.size());
    while (subject.ends_with(' '))
        subject.remove_suffix(1);
    return std::string(conditional) + " " + std::string(subject);
}

} // namespace ombrix
