// The run-time class of a window class that can be made by name: its class name.
#pragma once

struct CRuntimeClass {
    const char* m_lpszClassName;
};
