// Jobs done one at a time on a thread of their own, their results taken on
// the caller's thread when it asks: slow work on the player's files (reading,
// decoding) never holds up the frames, nor the end of the game: a job still
// running when the queue goes is told to stop and left to end on its own.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

template <typename Job, typename Result>
class CWorkQueue {
public:
    // The work; `cancel` is set when the job is no longer wanted (the queue
    // is cleared or destroyed): the work then ends soon, with any result.
    using Work = std::function<Result(const Job& job, const std::atomic<bool>& cancel)>;

    // How long the destructor lets a running job stop before it leaves the
    // job's thread to end on its own.
    static constexpr std::chrono::milliseconds kStopGrace{200};

    // `work` runs on the queue's thread, and may run on after the queue is
    // gone: it must own what it uses. At most `waiting` results wait to be
    // taken before it pauses.
    explicit CWorkQueue(Work work, size_t waiting = 4) : m_shared(std::make_shared<Shared>(std::move(work), waiting)) {}
    explicit CWorkQueue(std::function<Result(const Job&)> work, size_t waiting = 4)
        : CWorkQueue(Work([work = std::move(work)](const Job& job, const std::atomic<bool>&) { return work(job); }),
                     waiting)
    {
    }
    ~CWorkQueue()
    {
        Shared& s = *m_shared;
        std::unique_lock<std::mutex> lock(s.lock);
        s.stop = true;
        s.jobs.clear();
        s.results.clear();
        s.cancel = true;
        s.changed.notify_all();
        s.changed.wait_for(lock, kStopGrace, [&s] { return !s.busy; });
        const bool idle = !s.busy;
        lock.unlock();
        if (m_thread.joinable()) {
            if (idle)
                m_thread.join();
            else
                m_thread.detach();
        }
    }
    CWorkQueue(const CWorkQueue&) = delete;
    CWorkQueue& operator=(const CWorkQueue&) = delete;

    void Push(Job job)
    {
        Shared& s = *m_shared;
        {
            std::lock_guard<std::mutex> lock(s.lock);
            s.jobs.push_back(std::move(job));
            if (!m_thread.joinable())
                m_thread = std::thread([shared = m_shared] { Run(*shared); });
        }
        s.changed.notify_all();
    }
    // Drops the jobs not yet begun and the results not yet taken, and tells
    // the job running to stop (its result is dropped too).
    void Clear()
    {
        Shared& s = *m_shared;
        {
            std::lock_guard<std::mutex> lock(s.lock);
            s.jobs.clear();
            s.results.clear();
            if (s.busy)
                s.cancel = true;
        }
        s.changed.notify_all();
    }
    bool Take(Result& result)
    {
        Shared& s = *m_shared;
        {
            std::lock_guard<std::mutex> lock(s.lock);
            if (s.results.empty())
                return false;
            result = std::move(s.results.front());
            s.results.pop_front();
        }
        s.changed.notify_all();
        return true;
    }
    // No job waits or runs (results may wait to be taken).
    bool Done() const
    {
        std::lock_guard<std::mutex> lock(m_shared->lock);
        return m_shared->jobs.empty() && !m_shared->busy;
    }
    // Waits until a result waits or every job is done, at most `ms`.
    void Wait(int ms)
    {
        Shared& s = *m_shared;
        std::unique_lock<std::mutex> lock(s.lock);
        s.changed.wait_for(lock, std::chrono::milliseconds(ms),
                           [&s] { return !s.results.empty() || (s.jobs.empty() && !s.busy); });
    }

private:
    // What the queue's thread uses: it lives as long as the queue or the
    // thread, whichever is longer.
    struct Shared {
        Shared(Work w, size_t waiting) : work(std::move(w)), most(waiting) {}
        const Work work;
        const size_t most;
        std::mutex lock;
        std::condition_variable changed;
        std::deque<Job> jobs;
        std::deque<Result> results;
        bool busy = false;
        bool stop = false;
        std::atomic<bool> cancel{false};
    };

    static void Run(Shared& s)
    {
        std::unique_lock<std::mutex> lock(s.lock);
        for (;;) {
            s.changed.wait(lock, [&s] { return s.stop || (!s.jobs.empty() && s.results.size() < s.most); });
            if (s.stop)
                return;
            Job job = std::move(s.jobs.front());
            s.jobs.pop_front();
            s.busy = true;
            s.cancel = false;
            lock.unlock();
            Result result = s.work(job, s.cancel);
            lock.lock();
            s.busy = false;
            if (!s.stop && !s.cancel)
                s.results.push_back(std::move(result));
            s.changed.notify_all();
        }
    }

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
