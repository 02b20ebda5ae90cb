#include "support/Screenshot.h"
#include <cstdio>
#include <vector>

namespace testing_support {

std::string BuildFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    // <build>\win64\tests\program.exe
    for (int i = 0; i < 3; ++i) {
        std::string::size_type slash = folder.find_last_of('\\');
        if (slash == std::string::npos)
            return ".";
        folder.resize(slash);
    }
    return folder;
}

bool SaveScreenshot(HWND window, const std::string& name) {
    // Wine copies a repaint to the screen only while the thread waits for messages, so
    // repaint, then let messages run for a while before reading the screen.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 300) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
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
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, rc.left, rc.top, SRCCOPY);
        SelectObject(memory, old);
        GdiFlush();
        DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) & ~3u);
        DWORD imageSize = stride * static_cast<DWORD>(height);
        header.biSizeImage = imageSize;
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof(file) + sizeof(header);
        file.bfSize = file.bfOffBits + imageSize;
        std::string path = BuildFolder() + "\\screenshots\\" + name + ".bmp";
        FILE* out = fopen(path.c_str(), "wb");
        if (out != nullptr) {
            ok = fwrite(&file, sizeof(file), 1, out) == 1 &&
                 fwrite(&header, sizeof(header), 1, out) == 1 &&
                 fwrite(bits, imageSize, 1, out) == 1;
            fclose(out);
        }
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

} // namespace testing_support
