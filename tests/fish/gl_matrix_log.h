// The matrix calls a draw makes (glPushMatrix, glPopMatrix, glScalef,
// glRotatef), in order among its strips, for unit tests: the calls are
// recorded while a log is open and passed on to GL as always.
#pragma once
#include "support/vertex_recorder.h"

#include <array>
#include <string>
#include <vector>

struct MatrixCall {
    enum Op { kPush, kPop, kScale, kRotate, kStrip };
    Op op = kStrip;
    std::array<float, 4> args{};  // scale: x, y, z; rotate: angle, x, y, z; strip: its index

    bool operator==(const MatrixCall&) const = default;
};
std::string ToString(const MatrixCall& call);

// A vertex recorder that also logs the matrix calls and the start of each
// strip, one log open at a time.
class MatrixLog : public VertexRecorder {
public:
    MatrixLog();
    ~MatrixLog() override;
    MatrixLog(const MatrixLog&) = delete;
    MatrixLog& operator=(const MatrixLog&) = delete;

    void Begin(GLenum mode) override;
    void Clear();
    void Add(MatrixCall call) { calls.push_back(call); }

    std::vector<MatrixCall> calls;
};
