#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace veruvu::vaz {

using Bytes = std::vector<std::uint8_t>;

/// Appends the fields of a game message: little-endian integers, a Boolean as one byte.
class ByteWriter {
public:
    ByteWriter& u8(std::uint8_t value) { return put(value, 1); }
    ByteWriter& u16(std::uint16_t value) { return put(value, 2); }
    ByteWriter& u32(std::uint32_t value) { return put(value, 4); }
    ByteWriter& i8(std::int8_t value) { return put(static_cast<std::uint8_t>(value), 1); }
    ByteWriter& i32(std::int32_t value) { return put(static_cast<std::uint32_t>(value), 4); }
    ByteWriter& boolean(bool value) { return u8(value ? 1 : 0); }

    Bytes take() { return std::move(_bytes); }

private:
    ByteWriter& put(std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }

    Bytes _bytes;
};

/// Reads the fields of a game message. A read past the end gives 0 and marks the reader failed, so a
/// parser reads every field and checks `ok()` once at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(get(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(get(2)); }
    std::uint32_t u32() { return get(4); }
    std::int8_t i8() { return static_cast<std::int8_t>(get(1)); }
    std::int32_t i32() { return static_cast<std::int32_t>(get(4)); }
    bool boolean() { return get(1) != 0; }

    bool ok() const { return !_failed; }
    std::size_t left() const { return _bytes.size() - _at; }

private:
    std::uint32_t get(std::size_t size) {
        if (_failed || left() < size) {
            _failed = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint32_t{_bytes[_at + i]} << (8 * i);
        _at += size;
        return value;
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
    bool _failed = false;
};

} // namespace veruvu::vaz
