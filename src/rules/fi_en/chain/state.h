// State of the Finnish-to-English rule chain as a whole.
#pragma once

#include <functional>

namespace ombrix {

struct Engine;

/// The numbers by which the chain's watcher knows the two nested blocks (the stages are 1 to 11).
inline constexpr int kBlockA = 41;
inline constexpr int kBlockB = 71;

struct FiEnChainState {
    /// A watcher of the chain, for tests: asked at the entry of every stage (its number) and
    /// nested block (`kBlockA`, `kBlockB`, with the block's fired flag) before any rule; when it
    /// answers true the stage or block returns at once. Empty in the programs.
    std::function<bool(Engine&, int stage, int* fired)> ChainProbe;
};

} // namespace ombrix
