// The Engine: every piece of translation state in one object, so runs never share globals.
#pragma once

#include "core/shared_state.h"
#include "core/trace_state.h"
#include "data/state.h"
#include "data/word_lists_state.h"
#include "driver/repairs/repairs_state.h"
#include "driver/state.h"
#include "driver/tokenizer/tokenizer_state.h"
#include "forms/runtime.h"
#include "rules/common/analysers_en/state.h"
#include "rules/common/state.h"
#include "rules/common/unknown_words/state.h"
#include "rules/en_fi/forms/state.h"
#include "rules/en_fi/chain/state.h"
#include "rules/fi_en/helpers/state.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/chain/stage_2/state.h"
#include "rules/fi_en/chain/state.h"
#include "rules/fi_en/chain/stage_3/state.h"
#include "rules/fi_en/chain/stage_4/state.h"
#include "rules/fi_en/chain/stage_5/state.h"
#include "rules/fi_en/chain/stage_6/state.h"
#include "rules/fi_en/chain/stage_7/state.h"
#include "rules/fi_en/chain/stage_8/state.h"
#include "rules/fi_en/chain/stage_9/state.h"
#include "rules/fi_en/chain/stage_10/state.h"
#include "rules/fi_en/chain/stage_11/state.h"
#include "rules/fi_en/chain/block_a/state.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/inflection/state.h"
#include "rules/fi_en/word_forms/word_forms_state.h"
#include "ui/forms.h"
#include "ui/state.h"

namespace ombrix {

/// One translator: the state of every subsystem, the windows it writes to and the platform it
/// runs on. Rule code reads the state by its own names (`e.SourceWords`, `e.ClassCodes`).
struct Engine : SharedState,
                DriverState,
                DataState,
                WordListState,
                TokenizerState,
                RepairState,
                CommonRuleState,
                UnknownWordState,
                EnglishAnalyserState,
                WordFormState,
                FiEnState,
                FiEnHelperState,
                Stage1State,
                Stage2State,
                Stage3State,
                Stage4State,
                Stage5State,
                Stage6State,
                Stage7State,
                Stage8State,
                Stage9State,
                Stage10State,
                Stage11State,
                BlockAState,
                BlockBState,
                FiEnChainState,
                EnFiState,
                FinnishFormState,
                UiState,
                TraceState {
    Engine(Forms& forms, Runtime& runtime) : ui(forms), rt(runtime) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Forms& ui;
    Runtime& rt;
};

/// Lets the window's pending events run.
inline void DoEvents(Engine& e) { e.rt.DoEvents(); }

} // namespace ombrix
