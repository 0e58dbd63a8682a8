#pragma once

#include <memory>

// A large block of data that most owners never fill, kept behind a pointer so
// that an owner without it pays one pointer. It behaves as a value: copies are
// deep, and reading an absent block sees a default-constructed T. Writing
// through a non-const access creates the block first.
template <typename T>
class LazyBlock
{
public:
    LazyBlock() = default;
    LazyBlock(const LazyBlock &other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr)
    {
    }
    LazyBlock(LazyBlock &&) noexcept = default;
    LazyBlock &operator=(const LazyBlock &other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    LazyBlock &operator=(LazyBlock &&) noexcept = default;
    ~LazyBlock() = default;

    // True once something wrote to the block.
    bool has_value() const { return m_value != nullptr; }
    // Back to the default block, freeing it.
    void reset() { m_value.reset(); }

    const T &operator*() const { return m_value ? *m_value : Empty(); }
    const T *operator->() const { return &**this; }
    T &operator*()
    {
        if (!m_value)
            m_value = std::make_unique<T>();
        return *m_value;
    }
    T *operator->() { return &**this; }

private:
    static const T &Empty()
    {
        static const T empty{};
        return empty;
    }

    std::unique_ptr<T> m_value;
};
