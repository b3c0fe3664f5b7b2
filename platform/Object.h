// CObject: the common base of objects kept in object lists.
#pragma once

class CObject {
public:
    virtual ~CObject() = default;
    // Validity checks and dumps do nothing in this build.
    virtual void AssertValid() const {}

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
