/*
 * Holds the table of kernel sets, from the most demanding to the plain one, and settles once which
 * of them the program uses. active makes the choice on its first call and keeps it, and
 * chosenAtStart forces that call during static initialisation. chosen takes the set that
 * CORVANE_KERNELS names, or else the first in the table that runs accepts.
 */
#include "Kernels.h"

#include <engine/Portability.h>
#include <engine/TailNumberReader.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace kernels {

namespace {

using namespace valuetext::joined;

// The SSSE3 set cuts and counts with the SSE2 kernels, which a byte shuffle
// would not make faster.
constexpr KernelSet sets[] = {
#if defined(CORVANE_ENGINE_SSE2)
    { "avx2", Needs::Avx2Bmi2, chunkcut::cutAvx2, writeAvx2, exceededBoundsAvx2, HexJoin::Pext },
    { "ssse3", Needs::Ssse3, chunkcut::cutSse2, writeSsse3, exceededBoundsSse2, HexJoin::Shifts },
    { "sse2", Needs::Sse2, chunkcut::cutSse2, writeSse2, exceededBoundsSse2, HexJoin::Shifts },
#endif
    { "plain", Needs::Nothing, chunkcut::cutPlain, writePlain, exceededBoundsPlain, HexJoin::Shifts },
};

// PEXT is microcode on the first two generations of Zen, slower there than
// the shifts it replaces.
bool pextIsSlow()
{
#if defined(CORVANE_ENGINE_SSE2) && (defined(__GNUC__) || defined(__clang__))
    return __builtin_cpu_is("znver1") || __builtin_cpu_is("znver2");
#else
    return false;
#endif
}

std::string offered()
{
    std::string names;
    for (const KernelSet* set : runnable())
        names += (names.empty() ? "" : ", ") + std::string(set->name);
    return names;
}

} // namespace

// A null or empty name leaves the choice to the processor. A name that named refuses ends the
// program with status 2 instead of falling back to another set.
KernelSet chosen(const char* name)
{
    // The plain set, last, runs everywhere.
    const KernelSet* chosen = &sets[std::size(sets) - 1];
    if (name != nullptr && *name != '\0') {
        std::string refusal;
        const KernelSet* const set = named(name, refusal);
        if (set == nullptr) {
            std::fprintf(stderr, "CORVANE_KERNELS=%s: %s; this processor runs %s\n", name, refusal.c_str(),
                         offered().c_str());
            std::exit(2);
        }
        chosen = set;
    } else {
        // The order of the table decides: a processor with AVX2 and SSSE3 but no BMI2 fails the
        // first entry and gets "ssse3".
        for (const KernelSet& set : sets) {
            if (runs(set.needs)) {
                chosen = &set;
                break;
            }
        }
    }
    KernelSet set = *chosen;
    // Only the hex join changes, in the copy; the set's other AVX2 kernels stay. Both paths above
    // have called runs by now, so the processor data that pextIsSlow asks for is filled in.
    if (set.hexJoin == HexJoin::Pext && pextIsSlow())
        set.hexJoin = HexJoin::Shifts;
    return set;
}

namespace {

// Chosen as the program starts, so that a refused CORVANE_KERNELS stops it
// before any work.
[[maybe_unused]] const KernelSet& chosenAtStart = active();

} // namespace

std::span<const KernelSet> all()
{
    return sets;
}

bool runs(Needs needs)
{
#if defined(CORVANE_ENGINE_SSE2) && (defined(__GNUC__) || defined(__clang__))
    // Needed before the queries below, since chosenAtStart can bring control here before main;
    // repeated calls are harmless.
    __builtin_cpu_init();
    switch (needs) {
    case Needs::Nothing:
    case Needs::Sse2: return true;
    case Needs::Ssse3: return __builtin_cpu_supports("ssse3");
    case Needs::Avx2Bmi2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2");
    }
    return false;
#else
    return needs == Needs::Nothing;
#endif
}

const KernelSet& active()
{
    // Initialised on the first call, whichever static initialiser makes it; later changes to the
    // environment have no effect.
    static const KernelSet set = chosen(std::getenv("CORVANE_KERNELS"));
    return set;
}

std::vector<const KernelSet*> runnable()
{
    std::vector<const KernelSet*> running;
    // Walks the table backwards, so the plain set comes first and the most demanding last.
    for (auto set = std::rbegin(sets); set != std::rend(sets); ++set)
        if (runs(set->needs))
            running.push_back(&*set);
    return running;
}

const KernelSet* named(const std::string& name, std::string& refusal)
{
    for (const KernelSet& set : all()) {
        if (name != set.name)
            continue;
        if (runs(set.needs))
            return &set;
        // refusal is written only when null is returned.
        refusal = "the processor lacks what these kernels need";
        return nullptr;
    }
    refusal = "this build has no such kernels";
    return nullptr;
}

} // namespace kernels

bool numberreader::hasFastPext()
{
    return kernels::active().hexJoin == kernels::HexJoin::Pext;
}
