// A time limit for a part of a test that must not wait: a call that would wait for ever ends the
// test program with a message naming what hung, so that the test fails instead of holding the
// run until its time-out. The limit runs on a thread of its own, since the waiting call holds
// the test's thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace qvr::test {

class TWachhund
{
public:
    explicit TWachhund(std::string was, std::chrono::seconds grenze = std::chrono::seconds(30))
        : faden_([this, was = std::move(was), grenze] {
              std::unique_lock<std::mutex> sperre(mutex_);
              if (!signal_.wait_for(sperre, grenze, [this] { return fertig_; })) {
                  std::fprintf(stderr, "%s: still waiting after %lld s\n", was.c_str(),
                               static_cast<long long>(grenze.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~TWachhund()
    {
        {
            const std::lock_guard<std::mutex> sperre(mutex_);
            fertig_ = true;
        }
        signal_.notify_one();
        faden_.join();
    }
    TWachhund(const TWachhund&) = delete;
    TWachhund& operator=(const TWachhund&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable signal_;
    bool fertig_ = false;
    std::thread faden_; // last: it starts once the rest is there
};

} // namespace qvr::test
