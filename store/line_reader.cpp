#include "store/line_reader.h"

#include "store/file_access.h"

namespace kasuberu {

std::FILE* OpenForReading(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return nullptr;
    }
    return OpenToRead(path);
}

LineReader::LineReader(std::FILE* file) : m_file(file), m_ended(file == nullptr)
{
}

LineReader::~LineReader()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

bool LineReader::Failed() const
{
    return m_file != nullptr && std::ferror(m_file) != 0;
}

bool LineReader::Refill()
{
    if (m_ended) {
        return false;
    }
    m_pos = 0;
    m_end = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
    m_ended = m_end == 0;
    return !m_ended;
}

std::size_t LineReader::ReadLine(char* line, std::size_t size)
{
    std::size_t length = 0;
    while (length + 1 < size) {
        if (m_pos == m_end && !Refill()) {
            break;
        }
        const char byte = m_buffer[m_pos++];
        if (byte == '\r') {
            continue;
        }
        if (byte == '\x1a') {
            // Nothing after an end-of-file mark is part of the text.
            m_ended = true;
            m_bytesAfterMark = m_pos < m_end || std::fread(m_buffer, 1, 1, m_file) == 1;
            m_pos = m_end = 0;
            break;
        }
        line[length++] = byte;
        if (byte == '\n') {
            break;
        }
    }
    if (length == 0) {
        return 0;
    }
    line[length] = '\0';
    return length;
}

} // namespace kasuberu
