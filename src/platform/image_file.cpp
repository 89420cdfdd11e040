/*
 * Decodes picture bytes with QImageReader into tightly packed RGB or RGBA rows. A PartsDevice
 * presents the chosen byte spans as one random-access file and checks the cancel flag and a budget
 * of thread CPU time on every read, so a decoder stops at its next read. DecodeImage turns those
 * stops, reader errors and the allocation limit into messages. The limit is set once for the
 * process before the first decode, and the output may be scaled down so its longest side fits
 * largestSide.
 */
#include "platform/image_file.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <time.h>

const char* const kDecodingStopped = "The picture's decoding was stopped.";

namespace {

// The limit is a process-wide setting; call_once sets it once even when decodes start on several
// threads together.
void SetAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(kImageAllocationLimitMiB); });
}

// CPU time of the calling thread, so time spent waiting does not count against the budget.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The runs of the bytes as one file, read a little at a time (not as a
// memory buffer, which a reader would take whole): each read, a fill of the
// toolkit's buffer, first looks at the stop flag and the time taken, so
// that a decoder stops at its next read once either says so.
class PartsDevice : public QIODevice {
public:
    // The device keeps a reference to bytes, which must outlive it. No parts means the whole
    // string; empty parts and parts starting past the end are dropped, others are clipped: for 100
    // bytes, {90, 50} becomes {90, 10}. m_starts holds each part's start in the joined file.
    PartsDevice(const std::string& bytes, const DecodeRequest& request)
        : m_bytes(bytes),
          m_cancel(request.cancel),
          m_until(request.processorSeconds > 0 ? ThreadSeconds() + request.processorSeconds : 0)
    {
        const std::vector<ByteSpan>& parts = request.parts;
        if (parts.empty())
            m_parts.push_back({0, bytes.size()});
        for (const ByteSpan& p : parts)
            if (p.offset < bytes.size() && p.length > 0)
                m_parts.push_back({p.offset, std::min(p.length, bytes.size() - p.offset)});
        for (const ByteSpan& p : m_parts) {
            m_starts.push_back(m_size);
            m_size += static_cast<qint64>(p.length);
        }
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool OverTime() const { return m_overTime; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (m_cancel && m_cancel->load(std::memory_order_relaxed))
            return -1;
        // Once over time the device stays over, so later reads fail without reading the clock.
        if (m_until > 0 && (m_overTime || ThreadSeconds() > m_until)) {
            m_overTime = true;
            return -1;
        }
        qint64 at = pos(), done = 0;
        // From the part holding `at`: the last that starts at or before it.
        size_t i = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), at) - m_starts.begin());
        for (; i > 0 && i <= m_parts.size() && done < most; ++i) {
            const ByteSpan& p = m_parts[i - 1];
            const qint64 inside = at - m_starts[i - 1];
            const qint64 n = std::min<qint64>(most - done, static_cast<qint64>(p.length) - inside);
            if (n > 0) {
                std::memcpy(data + done, m_bytes.data() + p.offset + size_t(inside), size_t(n));
                done += n;
                at += n;
            }
        }
        // At the end of the last part this is 0.
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const std::string& m_bytes;
    const std::atomic<bool>* m_cancel;
    const double m_until;
    bool m_overTime = false;
    std::vector<ByteSpan> m_parts;
    std::vector<qint64> m_starts;
    qint64 m_size = 0;
};

}  // namespace

bool DecodeImage(const std::string& bytes, const DecodeRequest& request, DecodedImage* image, std::string* problem)
{
    const auto fail = [problem](const std::string& why) {
        if (problem)
            *problem = why;
        return false;
    };
    const auto stopped = [&request] { return request.cancel && request.cancel->load(); };
    if (!image || !request.format)
        return fail("Nothing to decode.");
    SetAllocationLimit();
    PartsDevice device(bytes, request);
    if (!device.open(QIODevice::ReadOnly))
        return fail("The picture cannot be read.");
    QImageReader reader(&device, request.format);
    // Only the given format is tried, never one guessed from the content.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return fail(stopped() ? kDecodingStopped : "The picture's data cannot be decoded.");
    const QSize size = reader.size();
    const int largest = request.largestSide;
    // 4000 x 3000 with a largest side of 1000 becomes 1000 x 750; expandedTo keeps each side at
    // least 1, so 10000 x 1 becomes 1000 x 1, not 1000 x 0.
    if (largest > 0 && size.isValid() && std::max(size.width(), size.height()) > largest) {
        QSize scaled = size.scaled(largest, largest, Qt::KeepAspectRatio);
        scaled = scaled.expandedTo(QSize(1, 1));
        reader.setScaledSize(scaled);
    }
    QImage decoded = reader.read();
    // Cancellation is checked before the time budget, so a cancelled decode always reports as
    // stopped.
    if (stopped())
        return fail(kDecodingStopped);
    if (device.OverTime()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", request.processorSeconds);
        return fail(std::string("The picture takes too long to decode (more than ") + seconds +
                    " seconds of work): its data may be damaged.");
    }
    if (decoded.isNull()) {
        // The limit is in MiB, shifted by 20 into bytes and compared with 4 bytes per pixel: 8000
        // x 8000 needs 256,000,000 bytes.
        if (reader.error() == QImageReader::InvalidDataError && size.isValid() &&
            qint64(size.width()) * size.height() * 4 > qint64(kImageAllocationLimitMiB) << 20)
            return fail("The picture is too large to decode (" + std::to_string(size.width()) + " x " +
                        std::to_string(size.height()) + " pixels).");
        return fail("The picture's data cannot be decoded (" + reader.errorString().toStdString() + ").");
    }
    const bool alpha = decoded.hasAlphaChannel();
    // Byte-ordered formats make each copied row read R, G, B and, with alpha, A.
    decoded = decoded.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (decoded.isNull())
        return fail("The picture is too large to decode.");
    DecodedImage out;
    out.width = decoded.width();
    out.height = decoded.height();
    out.channels = alpha ? 4 : 3;
    // Rows are copied one by one because QImage lines are padded to 4 bytes: an RGB width of 3 is
    // 9 bytes of data in a 12-byte line.
    const size_t row = size_t(out.width) * size_t(out.channels);
    out.pixels.resize(row * size_t(out.height));
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.pixels.data() + row * size_t(y), decoded.constScanLine(y), row);
    *image = std::move(out);
    return true;
}
