#pragma once
// The byte streams the JPEG codec reads pictures from and writes them to.
//
// CImageLoader reads a window [start, end) of a memory block; CFileLoader
// reads an open file the same way. A read that comes up short sets the
// error flag. CMemorySaver collects written bytes in a growing heap block:
//   saver.Open(10);                 // capacity max(10, 4096)
//   saver.Write(bytes, 100);        // 100, position and high-water mark 100
//   char *block = saver.TakeBuffer(&size);   // size 100; BFree(block) later

#include "BrBase.h"

#include <QString>

#include <cstdint>
#include <cstdio>

enum SeekOrigin { SeekSet = 0, SeekCurrent = 1, SeekEnd = 2 };

class CImageLoader : public BrBase
{
public:
    CImageLoader() = default;
    // Reads bytes [0, size) of a block the caller keeps alive.
    CImageLoader(const char *memory, std::int64_t size);
    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;
    virtual ~CImageLoader();

    // True when the next bytes equal bytes; the position is left unchanged.
    virtual bool Matches(const void *bytes, int count);
    // The new position relative to the window start, or -1 (position kept)
    // when it would leave the window.
    virtual std::int64_t Seek(std::int64_t offset, int origin);
    // Bytes read, fewer at the end of the window (which sets the error flag).
    virtual int Read(void *buffer, int count);
    virtual std::uint32_t ReadU16();
    virtual std::uint32_t ReadU32();
    // The next byte, or -1 at the end.
    virtual int ReadByte();
    virtual std::int64_t Tell() const;
    virtual bool IsFileBacked() const { return false; }
    virtual const char *GetMemory() const { return m_buffer ? m_buffer + m_start : nullptr; }
    std::int64_t GetSize() const { return m_end - m_start; }
    std::int64_t SeekFromStart(std::int64_t offset) { return Seek(offset, SeekSet); }
    // Frees the block when the loader owns it.
    virtual void Release();

    void SetLittleEndian(bool littleEndian) { m_littleEndian = littleEndian; }
    bool HasError() const { return m_error; }

protected:
    bool m_littleEndian = true;
    bool m_error = false;
    std::int64_t m_start = 0; // absolute offsets of the window
    std::int64_t m_end = 0;
    std::int64_t m_position = 0; // absolute
    const char *m_buffer = nullptr;
    bool m_ownsBuffer = false;
};

class CFileLoader : public CImageLoader
{
public:
    CFileLoader() = default;
    ~CFileLoader() override; // closes the file

    // Opens the file for reading; the window is the whole file.
    bool Open(const QString &path);
    std::int64_t Seek(std::int64_t offset, int origin) override;
    int Read(void *buffer, int count) override;
    int ReadByte() override;
    bool IsFileBacked() const override { return true; }
    const char *GetMemory() const override { return nullptr; }
    void Release() override;

private:
    std::FILE *m_file = nullptr;
};

class CImageSaver : public BrBase
{
public:
    CImageSaver() = default;
    CImageSaver(const CImageSaver &) = delete;
    CImageSaver &operator=(const CImageSaver &) = delete;
    virtual ~CImageSaver() = default;

    virtual std::int64_t Seek(std::int64_t offset, int origin) = 0;
    // Bytes written: len, or 0 when they cannot be stored.
    virtual int Write(const void *bytes, int len) = 0;
    virtual std::int64_t Tell() const = 0;
    virtual int Kind() const = 0;
};

class CMemorySaver : public CImageSaver
{
public:
    CMemorySaver() = default;
    ~CMemorySaver() override;

    // Allocates max(capacity, 4096) bytes; writing starts at base, the bytes
    // before it are left for the caller.
    bool Open(int capacity, int base = 0);
    // Set, current or end (counted from the capacity); clamped to
    // 0..capacity.
    std::int64_t Seek(std::int64_t offset, int origin) override;
    int Write(const void *bytes, int len) override;
    std::int64_t Tell() const override { return m_position; }
    int Kind() const override { return 2; }

    int GetCapacity() const { return m_capacity; }
    int GetHighWater() const { return m_highWater; }
    // Hands over the block (free it with BFree) and its size, the high-water
    // mark plus the base, and leaves the saver empty.
    char *TakeBuffer(int *size);

private:
    int m_base = 0;
    int m_position = 0;
    int m_highWater = 0; // bytes written past the base
    int m_capacity = 0;
    char *m_buffer = nullptr;
};
