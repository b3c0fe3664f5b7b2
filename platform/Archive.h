// CArchive: stores and loads values in the project file's byte format.
#pragma once

class CArchive;
