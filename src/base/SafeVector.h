// A vector whose index operator checks the position. Out of range it writes
// "★CSafeVector()★ position error: *** <this header> <line> crash! ***" with
// the call stack to the crash log and hands back a freshly made element that
// is not part of the vector (a null pointer in vectors of pointers, a
// default record otherwise); the caller goes on with it.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "base/Assert.h"
#include "base/CrashReport.h"

template <class T, class A = std::allocator<T>>
class CSafeVector : public std::vector<T, A> {
public:
    using Base = std::vector<T, A>;
    using typename Base::const_reference;
    using typename Base::reference;
    using typename Base::size_type;
    using Base::Base;

    CSafeVector() = default;
    CSafeVector(const CSafeVector& other) : Base(other) {}
    CSafeVector(CSafeVector&& other) noexcept : Base(std::move(other)) {}
    CSafeVector& operator=(const CSafeVector& other) {
        Base::operator=(other);
        return *this;
    }
    CSafeVector& operator=(CSafeVector&& other) noexcept {
        Base::operator=(std::move(other));
        return *this;
    }

    reference operator[](size_type pos) {
        if (pos < this->size()) return Base::operator[](pos);
        return Outside();
    }
    const_reference operator[](size_type pos) const {
        if (pos < this->size()) return Base::operator[](pos);
        return Outside();
    }

private:
    // The element handed out for a bad position: made anew at every bad access,
    // so what a caller wrote into the last one never shows through.
    T& Outside() const {
        LogCrash(nullptr, "★CSafeVector()★ position error: *** %s %d crash! ***", RepoSourceName(__FILE__), __LINE__);
        m_outside = T();
        return m_outside;
    }

    mutable T m_outside{};
};
