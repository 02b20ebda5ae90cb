// Tells whether the Wine loader that started this program, and the one Wine starts for a
// program that this one starts, run without address randomisation. Then the loader's heap
// starts at the same address at every start, below the shared user data page that every Wine
// process must map first; with randomisation it lands anywhere, now and then over that page.
//   loader_check WORD   WORD: a word that no other Wine process's command line holds
// Prints both heaps and the verdict; exit code 0 when they start at one address below the page.
#include <windows.h>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr unsigned long long kSharedUserData = 0x7ffe0000;
constexpr DWORD kChildTimeoutMs = 60000;
const char kChildMark[] = "child-";
const char kWineLibrary[] = "/ntdll.so";

struct Heap {
    unsigned long long start = 0;
    unsigned long long end = 0;
};

// All a file or a pipe holds, to its end; the handle is closed.
std::string ReadToEnd(HANDLE from) {
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(from);
    return text;
}

// Wine's server opens the files, so "self" under /proc would be the server: a process is found
// by a word of its command line and by Wine's library in its memory.
std::string ReadUnixFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    return file == INVALID_HANDLE_VALUE ? std::string() : ReadToEnd(file);
}

bool HoldsWord(std::string commandLine, const std::string& word) {
    for (char& c : commandLine)
        if (c == '\0' || c == '"')
            c = ' ';
    std::istringstream words(commandLine);
    std::string each;
    while (words >> each)
        if (each == word)
            return true;
    return false;
}

// The heap of the Wine process whose command line holds the word: the first "[heap]" mapping's
// start and the last one's end; both 0 when none is found.
Heap HeapOf(const std::string& word) {
    Heap heap;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return heap;
    do {
        const std::string pid = found.cFileName;
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string folder = "Z:\\proc\\" + pid + "\\";
        if (!HoldsWord(ReadUnixFile(folder + "cmdline"), word))
            continue;
        // The script that started this one holds the word too.
        const std::string mapped = ReadUnixFile(folder + "maps");
        if (mapped.find(kWineLibrary) == std::string::npos)
            continue;
        std::istringstream maps(mapped);
        std::string line;
        while (std::getline(maps, line)) {
            if (line.find("[heap]") == std::string::npos)
                continue;
            const unsigned long long start = std::strtoull(line.c_str(), nullptr, 16);
            const unsigned long long end =
                std::strtoull(line.c_str() + line.find('-') + 1, nullptr, 16);
            if (heap.start == 0)
                heap.start = start;
            heap.end = end;
        }
        break;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return heap;
}

std::string Hex(unsigned long long value) {
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

std::string Shown(const Heap& heap) {
    return heap.start == 0 ? std::string("not found") : Hex(heap.start) + "-" + Hex(heap.end);
}

// Starts this program again as a child with its own word, which prints its heap into the pipe.
bool ChildHeap(const std::string& word, Heap& heap) {
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        return false;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string commandLine = "\"" + std::string(path) + "\" " + kChildMark + word;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started = {};
    const BOOL made = CreateProcessA(path, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                                     nullptr, &startup, &started);
    CloseHandle(writeEnd);
    if (!made) {
        std::cout << "FAILED: the start of a child: CreateProcess error " << GetLastError() << "\n";
        CloseHandle(readEnd);
        return false;
    }
    const std::string answer = ReadToEnd(readEnd);
    WaitForSingleObject(started.hProcess, kChildTimeoutMs);
    CloseHandle(started.hProcess);
    CloseHandle(started.hThread);
    std::istringstream numbers(answer);
    numbers >> heap.start >> heap.end;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cout << "usage: loader_check WORD\n";
        return 2;
    }
    const std::string word = argv[1];
    const Heap own = HeapOf(word);
    if (word.compare(0, sizeof kChildMark - 1, kChildMark) == 0) {
        std::cout << own.start << " " << own.end << "\n";
        return 0;
    }
    Heap child;
    if (!ChildHeap(word, child))
        return 1;
    std::cout << "the loader's heap: " << Shown(own) << " at this start, " << Shown(child)
              << " at the start this one made\n";
    if (own.start == 0 || child.start == 0) {
        std::cout << "FAILED: a heap was not found under Z:\\proc\n";
        return 1;
    }
    if (own.start != child.start) {
        std::cout << "FAILED: the heaps start at two addresses: the loaders run with address "
                     "randomisation\n";
        return 1;
    }
    if (own.end > kSharedUserData || child.end > kSharedUserData) {
        std::cout << "FAILED: a heap reaches over the shared user data page at "
                  << Hex(kSharedUserData) << "\n";
        return 1;
    }
    std::cout << "the loaders start without address randomisation, their heap below the shared "
                 "user data page at "
              << Hex(kSharedUserData) << "\n";
    return 0;
}
