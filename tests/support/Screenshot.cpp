#include "support/Screenshot.h"
#include "framework/Handle.h"
#include "support/MessagePump.h"
#include "support/ProgramDriver.h"

namespace testing_support {

namespace {

// This test program's own build folder (win64/ or win32/), from its location: each build
// keeps its own screenshots, so that the 64-bit and the 32-bit tests do not overwrite them.
std::string BuildFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    // <build>\win64\tests\program.exe
    for (int i = 0; i < 2; ++i) {
        std::string::size_type slash = folder.find_last_of('\\');
        if (slash == std::string::npos)
            return ".";
        folder.resize(slash);
    }
    return folder;
}

bool WriteAll(const fw::OwnedFile& file, const void* data, DWORD size) {
    DWORD written = 0;
    return WriteFile(file.Get(), data, size, &written, nullptr) && written == size;
}

} // namespace

bool SaveScreenshot(HWND window, const std::string& name) {
    // What this thread has queued may still change the window.
    PumpQueued();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    WaitUntilPainted(window);
    // Wine copies a thread's painting to the screen when that thread finds its queue empty: the
    // window's own thread does so once it is idle again, and this thread's windows by this pump.
    PumpQueued();
    RECT rc;
    GetWindowRect(window, &rc);
    int width = rc.right - rc.left;
    int height = rc.bottom - rc.top;
    if (width <= 0 || height <= 0)
        return false;

    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    fw::WindowDc screen(nullptr);
    fw::OwnedMemoryDc memory(CreateCompatibleDC(screen.Get()));
    fw::OwnedBitmap bitmap(CreateDIBSection(screen.Get(), reinterpret_cast<BITMAPINFO*>(&header),
                                            DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!memory || !bitmap)
        return false;
    {
        fw::SelectedObject selected(memory.Get(), bitmap.Get());
        BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), rc.left, rc.top, SRCCOPY);
    }
    GdiFlush();
    DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) & ~3u);
    DWORD imageSize = stride * static_cast<DWORD>(height);
    header.biSizeImage = imageSize;
    BITMAPFILEHEADER fileHeader = {};
    fileHeader.bfType = 0x4D42;
    fileHeader.bfOffBits = sizeof(fileHeader) + sizeof(header);
    fileHeader.bfSize = fileHeader.bfOffBits + imageSize;
    std::string path = BuildFolder() + "\\screenshots\\" + name + ".bmp";
    fw::OwnedFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && WriteAll(file, &fileHeader, sizeof(fileHeader)) &&
           WriteAll(file, &header, sizeof(header)) && WriteAll(file, bits, imageSize);
}

ScreenPixels::ScreenPixels(const RECT& area)
    : m_pixels(area.right - area.left, area.bottom - area.top, RGB(0, 0, 0)) {
    if (!m_pixels.Valid())
        return;
    fw::WindowDc screen(nullptr);
    m_bRead = BitBlt(m_pixels.Dc(), 0, 0, m_pixels.Width(), m_pixels.Height(), screen.Get(),
                     area.left, area.top, SRCCOPY) != FALSE;
    GdiFlush();
}

} // namespace testing_support
