#pragma once

namespace hospitaldb {

// Registers with the stand-in the procedures whose bodies are written in C++ (those SQL cannot say). Call once
// before using a stand-in hospital; calling again does no harm.
void RegisterNativeProcedures();

} // namespace hospitaldb
