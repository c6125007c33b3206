#pragma once
// The search's vector loops use SSE instructions. When code that ran before them (in the desktop
// program, the window toolkit's drawing and string routines) left the upper halves of the AVX
// registers dirty, every such instruction pays a transition penalty: measured here, the search
// ran three times slower inside the program than alone.

namespace kasuberu {

// Clears the upper halves of the AVX registers (vzeroupper) where the processor has them;
// does nothing elsewhere.
void ClearUpperVectorState();

} // namespace kasuberu
