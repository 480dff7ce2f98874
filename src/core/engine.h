// The Engine: every piece of translation state in one object, so runs never share globals.
#pragma once

#include "core/shared_state.h"
#include "core/trace_state.h"
#include "data/state.h"
#include "data/word_lists_state.h"
#include "driver/state.h"
#include "rules/common/state.h"
#include "rules/common/unknown_words/state.h"
#include "rules/en_fi/forms/state.h"
#include "rules/fi_en/helpers/state.h"
#include "rules/fi_en/chain/stage_2/state.h"
#include "rules/fi_en/chain/state.h"
#include "rules/fi_en/chain/stage_4/state.h"
#include "rules/fi_en/inflection/state.h"
#include "rules/fi_en/word_forms/word_forms_state.h"

#include <memory>

namespace ombrix {

class Runtime;
struct Forms;
// The states held apart (below), declared only: each is defined in its own header.
struct UiState;
struct TokenizerState;
struct EnglishAnalyserState;
struct Stage1State;
struct Stage3State;
struct Stage5State;
struct Stage6State;
struct Stage7State;
struct Stage8State;
struct Stage9State;
struct Stage10State;
struct Stage11State;
struct BlockAState;
struct BlockBState;
struct EnFiState;

/// A state that only a few files read is held apart from the engine's bases: the engine owns it
/// through a pointer to a type it declares only, made and destroyed in core/engine.cpp, where
/// the type is known. Its readers include its header and reach it through the accessor the
/// header defines (`Stage8(e).SavedTargetWord`, `WindowState(e)`), an inline dereference, so a
/// change of that header rebuilds those files alone. The engine's own construction stays inline.
template <class State>
struct HeldApartDeleter {
    void operator()(State* state) const;
};
template <class State>
using HeldApart = std::unique_ptr<State, HeldApartDeleter<State>>;
template <class State>
HeldApart<State> New_Held_Apart();

/// One translator: the state of every subsystem, the windows it writes to and the platform it
/// runs on. Rule code reads the state of its bases by its own names (`e.SourceWords`,
/// `e.ClassCodes`), a held-apart state through its accessor (`Tokenizer(e).EikaTokenIndex`).
struct Engine : SharedState,
                DriverState,
                DataState,
                WordListState,
                CommonRuleState,
                UnknownWordState,
                WordFormState,
                FiEnState,
                FiEnHelperState,
                Stage2State,
                Stage4State,
                FiEnChainState,
                FinnishFormState,
                TraceState {
    Engine(Forms& forms, Runtime& runtime)
        : ui(forms),
          rt(runtime),
          ui_state(New_Held_Apart<UiState>()),
          tokenizer_state(New_Held_Apart<TokenizerState>()),
          english_analyser_state(New_Held_Apart<EnglishAnalyserState>()),
          stage1_state(New_Held_Apart<Stage1State>()),
          stage3_state(New_Held_Apart<Stage3State>()),
          stage5_state(New_Held_Apart<Stage5State>()),
          stage6_state(New_Held_Apart<Stage6State>()),
          stage7_state(New_Held_Apart<Stage7State>()),
          stage8_state(New_Held_Apart<Stage8State>()),
          stage9_state(New_Held_Apart<Stage9State>()),
          stage10_state(New_Held_Apart<Stage10State>()),
          stage11_state(New_Held_Apart<Stage11State>()),
          block_a_state(New_Held_Apart<BlockAState>()),
          block_b_state(New_Held_Apart<BlockBState>()),
          en_fi_chain_state(New_Held_Apart<EnFiState>()) {}
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The windows (ui/forms.h) and the platform (forms/runtime.h; `DoEvents` in
    /// core/do_events.h): only the files that reach them include their headers.
    Forms& ui;
    Runtime& rt;

    // The held-apart states, each read through the accessor its header defines: `WindowState`
    // (ui/state.h), `Tokenizer` (driver/tokenizer/tokenizer_state.h), `EnglishAnalyser`
    // (rules/common/analysers_en/state.h), `Stage1` ... `Stage11` but for stages 2 and 4, whose
    // state the rule layer's terms read (rules/fi_en/chain/stage_N/state.h), `BlockA`, `BlockB`
    // (rules/fi_en/chain/block_a/, block_b/) and `EnFiChain` (rules/en_fi/chain/state.h).
    HeldApart<UiState> ui_state;
    HeldApart<TokenizerState> tokenizer_state;
    HeldApart<EnglishAnalyserState> english_analyser_state;
    HeldApart<Stage1State> stage1_state;
    HeldApart<Stage3State> stage3_state;
    HeldApart<Stage5State> stage5_state;
    HeldApart<Stage6State> stage6_state;
    HeldApart<Stage7State> stage7_state;
    HeldApart<Stage8State> stage8_state;
    HeldApart<Stage9State> stage9_state;
    HeldApart<Stage10State> stage10_state;
    HeldApart<Stage11State> stage11_state;
    HeldApart<BlockAState> block_a_state;
    HeldApart<BlockBState> block_b_state;
    HeldApart<EnFiState> en_fi_chain_state;
};

} // namespace ombrix
