// What authors know each stored setting as, for the block tool's help: the property sheet's
// name for it, keyed by the member name the tool takes.
#pragma once

// The short description of the stored setting named pszName ("m_strDataFile": "the data file
// (CSV or Access database)"); null for a name that is no stored setting. Every setting of
// core/StoredSettings.h has one (the host's unit tests check it).
const char* StoredSettingDescription(const char* pszName);
