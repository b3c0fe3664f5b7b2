// POSITION: an opaque cursor into a collection; null means "no element".
#pragma once

struct __POSITION {};
using POSITION = __POSITION*;
