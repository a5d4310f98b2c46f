#pragma once

// What a benchmark program makes on a benchmark's first run and reuses in later ones (a hospital, a connection,
// an open window) belongs to the program's run: main() makes the BenchmarkRun right after the application object,
// benchmarks reach the objects through Kept<T>(), and the run's end ends them, the latest first, before the
// application object ends. Nothing is left for the static destructors at exit.

#include <QtGlobal>

#include <functional>
#include <vector>

class BenchmarkRun
{
public:
    BenchmarkRun() { s_current = this; }
    ~BenchmarkRun()
    {
        while (!m_ends.empty()) {
            const std::function<void()> end = std::move(m_ends.back());
            m_ends.pop_back();
            end();
        }
        s_current = nullptr;
    }
    BenchmarkRun(const BenchmarkRun &) = delete;
    BenchmarkRun &operator=(const BenchmarkRun &) = delete;

    // The run's object of type T, made with its default constructor on first use.
    template <typename T>
    static T &Kept()
    {
        static T *object = nullptr;
        if (!object) {
            if (!s_current)
                qFatal("a benchmark keeps an object outside main()'s BenchmarkRun");
            object = new T();
            s_current->m_ends.push_back([] {
                delete object;
                object = nullptr;
            });
        }
        return *object;
    }

private:
    static inline BenchmarkRun *s_current = nullptr;
    std::vector<std::function<void()>> m_ends;
};
