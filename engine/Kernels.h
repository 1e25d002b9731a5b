#pragma once

#include "JoinedLengths.h"
#include "JoinedWriters.h"

#include <engine/ChunkCut.h>

#include <span>
#include <string>
#include <vector>

// The engine's kernels, one set per instruction set, listed from the fastest
// to the plain one. The first set the processor runs is taken, once, unless
// the environment variable CORVANE_KERNELS names another (plain, sse2, ssse3
// or avx2); a name the processor cannot run, or an unknown one, ends the
// program with status 2 before it does any work.
namespace kernels {

// What a set needs of the processor; each tier needs those before it too.
enum class Needs {
    Nothing,
    Sse2,
    Ssse3,
    Avx2Bmi2,
};

// How eight hexadecimal digit values are joined into a number: with shifts,
// or with BMI2's PEXT.
enum class HexJoin {
    Shifts,
    Pext,
};

struct KernelSet {
    const char* name;
    Needs needs;
    chunkcut::Cut cut;
    valuetext::joined::Write write;
    valuetext::joined::ExceededBounds exceededBounds;
    HexJoin hexJoin;
};

// Every set this build has, the fastest first.
std::span<const KernelSet> all();

// Whether the processor runs what needs names.
bool runs(Needs needs);

// The set in use: the first of all() that the processor runs, or the one
// CORVANE_KERNELS names. Where PEXT is slow microcode the set's hexadecimal
// join takes shifts instead.
const KernelSet& active();

// The set that name names, as active() takes the value of CORVANE_KERNELS:
// the first of all() that the processor runs where name is null or empty. A
// name this build lacks or the processor cannot run ends the program with
// status 2, saying which sets the processor runs.
KernelSet chosen(const char* name);

// Every set the processor runs, the plain one first, for holding them
// against each other.
std::vector<const KernelSet*> runnable();

// The set that name names, if this build has it and the processor runs it;
// otherwise null, with why in refusal.
const KernelSet* named(const std::string& name, std::string& refusal);

} // namespace kernels
