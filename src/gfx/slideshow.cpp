/*
 * Keeps the player's background pictures as rows in m_pictures and hands each appended path to a
 * work queue whose job runs PreparePicture. Poll, on the GL thread, takes finished results, finds
 * their rows by handle and uploads them. Handles come from a counter that skips 0, so 0 can mean
 * "no picture" in m_current. A result whose row was removed in the meantime finds no row and is
 * dropped. The destructor resets the queue before it frees any texture.
 */
#include "gfx/slideshow.h"

#include <algorithm>
#include <chrono>

CSlideshow::CSlideshow()
    : m_queue(std::make_unique<CWorkQueue<Job, Result>>(
          [](const Job& job, const std::atomic<bool>& cancel) {
              // Runs off the GL thread and touches no GL. It carries the job's handle back so that
              // Poll can match the result to its row. The cancel flag lets PreparePicture stop
              // early.
              Result result;
              result.handle = job.handle;
              result.ok =
                  PreparePicture(job.path.c_str(), kLargestPictureSide, &result.picture, &result.problem, &cancel);
              return result;
          },
          2))
{
}

CSlideshow::~CSlideshow()
{
    m_queue.reset();  // a picture still decoding is stopped, not waited for
    for (Picture& p : m_pictures)
        Free(p);
}

void CSlideshow::Free(Picture& picture)
{
    DeletePictureTexture(picture.texture);
    picture.texture = 0;
}

int CSlideshow::RowOf(Handle handle) const
{
    // Linear search; Count() is the "not found" value that both Find and ShownTexture test
    // against.
    for (int row = 0; row < Count(); ++row)
        if (m_pictures[static_cast<size_t>(row)].handle == handle)
            return row;
    return Count();
}

CSlideshow::Picture* CSlideshow::Find(Handle handle)
{
    const int row = RowOf(handle);
    return row < Count() ? &m_pictures[static_cast<size_t>(row)] : nullptr;
}

CSlideshow::Handle CSlideshow::Append(const std::string& path)
{
    Picture picture;
    picture.path = path;
    picture.handle = m_next++;
    // When the counter wraps past the largest value it restarts at 1, so 0 stays free to mean
    // "none".
    if (m_next == 0)
        m_next = 1;
    m_pictures.push_back(picture);
    m_queue->Push(Job{picture.handle, path});
    return picture.handle;
}

void CSlideshow::Remove(int row)
{
    if (row < 0 || row >= Count())
        return;
    Picture& p = m_pictures[static_cast<size_t>(row)];
    // Dropping m_current keeps ShownTexture from naming a row that is gone. The job already queued
    // for this row stays, and Poll later skips its result.
    if (p.handle == m_current)
        m_current = 0;
    Free(p);
    m_pictures.erase(m_pictures.begin() + row);
}

void CSlideshow::Clear()
{
    // Pending work is dropped before the rows go, so that results for these pictures are not
    // waited for.
    m_queue->Clear();
    for (Picture& p : m_pictures)
        Free(p);
    m_pictures.clear();
    m_current = 0;
}

GLuint CSlideshow::ShownTexture() const
{
    const int row = RowOf(m_current);
    return row < Count() && At(row).state == State::Ready ? At(row).texture : 0;
}

bool CSlideshow::ShowsOwnPicture() const { return m_pictures.empty() || ShownTexture() != 0; }

bool CSlideshow::Loading() const
{
    return std::any_of(m_pictures.begin(), m_pictures.end(),
                       [](const Picture& p) { return p.state == State::Loading; });
}

bool CSlideshow::Poll(int uploads)
{
    bool changed = false;
    Result result;
    // Only a successful decode uses up the upload budget. A failure is recorded for free, so
    // Poll(1) can mark several pictures Failed in one call while uploading at most one.
    while (uploads > 0 && m_queue->Take(result)) {
        Picture* p = Find(result.handle);
        if (!p || p->state != State::Loading)
            continue;  // removed meanwhile
        changed = true;
        if (result.ok) {
            p->texture = UploadPicture(result.picture);
            --uploads;
            if (p->texture) {
                p->state = State::Ready;
                continue;
            }
            // An upload that returns 0 falls through to the Failed branch with this reason.
            result.problem = "The picture cannot be made into a texture (too little memory for it).";
        }
        p->state = State::Failed;
        p->problem = result.problem;
    }
    return changed;
}

void CSlideshow::LoadAll(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Waits up to 50 ms a round and then takes every ready result. The loop ends once no row is
    // Loading or the time is up.
    while (Loading() && std::chrono::steady_clock::now() < until) {
        m_queue->Wait(50);
        Poll(1000);
    }
}
