// The Engine: every piece of translation state in one object, so runs never share globals.
#pragma once

#include "core/shared_state.h"
#include "core/trace_state.h"
#include "data/state.h"
#include "data/word_lists_state.h"
#include "driver/state.h"
#include "driver/tokenizer/tokenizer_state.h"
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

#include <memory>

namespace ombrix {

class Runtime;
struct Forms;
struct UiState;

/// The windows' state is made and destroyed in core/engine.cpp, where its type is known: the
/// engine's own construction stays inline, as before, while the windows' state is declared only.
struct WindowStateDeleter {
    void operator()(UiState* state) const;
};
using WindowStateHolder = std::unique_ptr<UiState, WindowStateDeleter>;
WindowStateHolder New_Window_State();

/// One translator: the state of every subsystem, the windows it writes to and the platform it
/// runs on. Rule code reads the state by its own names (`e.SourceWords`, `e.ClassCodes`).
struct Engine : SharedState,
                DriverState,
                DataState,
                WordListState,
                TokenizerState,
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
                TraceState {
    Engine(Forms& forms, Runtime& runtime) : ui(forms), rt(runtime), ui_state(New_Window_State()) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The windows (ui/forms.h) and the platform (forms/runtime.h; `DoEvents` in
    /// core/do_events.h): only the files that reach them include their headers.
    Forms& ui;
    Runtime& rt;
    /// The windows' own state (ui/state.h, read through `WindowState`): held apart, since only
    /// the windows' files read it, so that a change of it rebuilds those files alone.
    WindowStateHolder ui_state;
};

} // namespace ombrix
