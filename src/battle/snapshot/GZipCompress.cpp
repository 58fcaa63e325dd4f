/*
 * Packs and unpacks whole buffers with zlib's streaming calls. Compress sizes its output up front
 * and finishes in one deflate call; Decompress cannot know the final size, so it grows its output
 * chunk by chunk up to a cap. Each opened stream is ended before a SnapshotError is thrown or a
 * result returned.
 */
#include "battle/snapshot/GZipCompress.h"

#include "battle/snapshot/SnapshotError.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// windowBits for zlib's gzip wrapper.
constexpr int GzipWindowBits = 15 + 16;
constexpr std::size_t Chunk = 64 * 1024;

} // namespace

std::vector<std::uint8_t> GZipCompress::Compress(std::span<const std::uint8_t> data)
{
    // avail_in is a uInt, so the cast below would cut off a larger size.
    if (data.size() > UINT_MAX)
        throw SnapshotError("buffer too large to compress");
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw SnapshotError("gzip: cannot start compression");
    // deflateBound gives the worst-case size, so a single call with Z_FINISH has room to reach
    // Z_STREAM_END.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw SnapshotError("gzip: compression failed");
    return out;
}

std::vector<std::uint8_t> GZipCompress::Decompress(std::span<const std::uint8_t> data)
{
    if (data.size() > UINT_MAX)
        throw SnapshotError("gzip: input too large");
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw SnapshotError("gzip: cannot start decompression");
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());

    std::vector<std::uint8_t> out;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (out.size() > maxInflated) {
            inflateEnd(&stream);
            throw SnapshotError("gzip: inflates beyond " + std::to_string(maxInflated) + " bytes");
        }
        std::size_t used = out.size();
        // One byte beyond the cap is enough to tell an oversized stream.
        std::size_t room = std::min(Chunk, maxInflated + 1 - used);
        // With a cap of 100000, the first pass gets 65536 bytes of room and a second, after a full
        // first, 34465.
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        // Drops the part that inflate left unfilled, so out.size() counts real output and the next
        // pass continues there.
        out.resize(used + (room - stream.avail_out));
        if (result == Z_STREAM_END)
            break;
        // Z_BUF_ERROR means no progress was possible; with no input left, the stream was cut
        // short. An empty buffer ends here too.
        if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            inflateEnd(&stream);
            throw SnapshotError("gzip: truncated stream");
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            std::string reason = stream.msg != nullptr ? stream.msg : "corrupt stream";
            inflateEnd(&stream);
            throw SnapshotError("gzip: not a valid gzip stream (" + reason + ")");
        }
    }
    bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    // The stream can end on the very pass that filled the extra byte, which leaves the loop before
    // its own cap check.
    if (out.size() > maxInflated)
        throw SnapshotError("gzip: inflates beyond " + std::to_string(maxInflated) + " bytes");
    if (trailing)
        throw SnapshotError("gzip: bytes after the end of the stream");
    return out;
}
