// The engine's held-apart states, made and destroyed where their types are known.
#include "core/engine.h"

#include "driver/tokenizer/tokenizer_state.h"
#include "rules/common/analysers_en/state.h"
#include "rules/en_fi/chain/state.h"
#include "rules/fi_en/chain/block_a/state.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/chain/stage_10/state.h"
#include "rules/fi_en/chain/stage_11/state.h"
#include "rules/fi_en/chain/stage_3/state.h"
#include "rules/fi_en/chain/stage_5/state.h"
#include "rules/fi_en/chain/stage_6/state.h"
#include "rules/fi_en/chain/stage_7/state.h"
#include "rules/fi_en/chain/stage_8/state.h"
#include "rules/fi_en/chain/stage_9/state.h"
#include "ui/forms.h"
#include "ui/state.h"

namespace ombrix {

// Engine's inline constructor calls this with the State types merely declared, so the body stays
// here, where the included headers complete them. A State must be default-constructible.
template <class State>
HeldApart<State> New_Held_Apart() {
    // The empty parentheses value-initialise: in a State without a constructor of its own, plain
    // members that have no initialiser start at zero instead of indeterminate.
    return HeldApart<State>(new State());
}

template <class State>
void HeldApartDeleter<State>::operator()(State* state) const {
    // Deleting needs the complete type, or the State's destructor might not run. The unique_ptr
    // skips this call when it holds null.
    delete state;
}

// One line pair per held-apart state of core/engine.h.
template HeldApart<UiState> New_Held_Apart<UiState>();
// This emits the deleter's operator(), which other files can only link to. It must stay below that
// operator's definition, since a class instantiation covers just the members defined so far. A new
// state needs its header included above and both lines here.
template struct HeldApartDeleter<UiState>;
template HeldApart<TokenizerState> New_Held_Apart<TokenizerState>();
template struct HeldApartDeleter<TokenizerState>;
template HeldApart<EnglishAnalyserState> New_Held_Apart<EnglishAnalyserState>();
template struct HeldApartDeleter<EnglishAnalyserState>;
template HeldApart<Stage1State> New_Held_Apart<Stage1State>();
template struct HeldApartDeleter<Stage1State>;
// Stage2State, and likewise Stage4State, has no pair because Engine inherits from it and so
// contains it directly.
template HeldApart<Stage3State> New_Held_Apart<Stage3State>();
template struct HeldApartDeleter<Stage3State>;
template HeldApart<Stage5State> New_Held_Apart<Stage5State>();
template struct HeldApartDeleter<Stage5State>;
template HeldApart<Stage6State> New_Held_Apart<Stage6State>();
template struct HeldApartDeleter<Stage6State>;
template HeldApart<Stage7State> New_Held_Apart<Stage7State>();
template struct HeldApartDeleter<Stage7State>;
template HeldApart<Stage8State> New_Held_Apart<Stage8State>();
template struct HeldApartDeleter<Stage8State>;
template HeldApart<Stage9State> New_Held_Apart<Stage9State>();
template struct HeldApartDeleter<Stage9State>;
template HeldApart<Stage10State> New_Held_Apart<Stage10State>();
template struct HeldApartDeleter<Stage10State>;
template HeldApart<Stage11State> New_Held_Apart<Stage11State>();
template struct HeldApartDeleter<Stage11State>;
template HeldApart<BlockAState> New_Held_Apart<BlockAState>();
template struct HeldApartDeleter<BlockAState>;
template HeldApart<BlockBState> New_Held_Apart<BlockBState>();
template struct HeldApartDeleter<BlockBState>;
template HeldApart<EnFiState> New_Held_Apart<EnFiState>();
template struct HeldApartDeleter<EnFiState>;
// The window model, held so by the tests' engines (tests/support/test_engine.h).
template HeldApart<Forms> New_Held_Apart<Forms>();
// Engine keeps a plain reference to Forms and never frees it, so the holder of this pointer must
// keep it alive while the engine uses it.
template struct HeldApartDeleter<Forms>;

} // namespace ombrix
