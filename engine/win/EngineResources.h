#pragma once
// The theme engine's string resources, in the programs that link the engine.
#define IDS_TE_NOTHEME 0x7E00
