// An object's archive block as bytes: written and read through Serialize.
#pragma once

#include <string>

class CTessaroExtension;

// The object's block, as Serialize stores it.
std::string StoreBlock(CTessaroExtension& object);
// Loads the block into the object through Serialize. False, with the reason in
// rError, when the block is damaged or cut short (the object then holds what
// was read before the damage) or when bytes follow the block.
bool LoadBlock(CTessaroExtension& object, const std::string& strBytes, std::string& rError);
