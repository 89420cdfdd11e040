/*
 * Tests CPositionOnlySink, which on construction becomes the current vertex sink in place of the
 * one before it. CallLog installs itself the same way, records each call as text and restores the
 * earlier sink when destroyed, so every test stacks the sink on top of a log. The tests check
 * which calls reach the log while the sink is installed, and what it sends once it is removed.
 */
#include "gfx/vertex_sink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes down every call it gets, in order.
class CallLog : public IVertexSink {
public:
    // SetVertexSink returns the sink it replaces, which the destructor puts back, so sinks nest
    // like a stack.
    CallLog() { m_previous = SetVertexSink(this); }
    ~CallLog() override { SetVertexSink(m_previous); }

    void Begin(GLenum mode) override { calls.push_back("begin " + std::to_string(mode)); }
    void End() override { calls.push_back("end"); }
    void Normal(float x, float y, float z) override { calls.push_back("normal " + Three(x, y, z)); }
    void TexCoord(float s, float t) override { calls.push_back("tex " + Two(s, t)); }
    void MultiTexCoord(GLenum unit, float s, float t) override
    {
        // The unit is written as its offset from GL_TEXTURE0, so GL_TEXTURE1 shows as "tex1" and
        // plain TexCoord shows as "tex".
        calls.push_back("tex" + std::to_string(unit - GL_TEXTURE0) + " " + Two(s, t));
    }
    void Color(float r, float g, float b) override { calls.push_back("color " + Three(r, g, b)); }
    void Vertex(float x, float y, float z) override { calls.push_back("vertex " + Three(x, y, z)); }

    std::vector<std::string> calls;

private:
    // std::to_string prints floats with six decimals, such as "0.250000", which the expected
    // strings depend on.
    static std::string Two(float a, float b) { return std::to_string(a) + "," + std::to_string(b); }
    static std::string Three(float a, float b, float c) { return Two(a, b) + "," + std::to_string(c); }
    IVertexSink* m_previous = nullptr;
};

}  // namespace

TEST(PositionOnlySink, PassesPositionsAndColoursInOrderAndDropsTheRest)
{
    CallLog log;
    {
        CPositionOnlySink sink;
        // Constructing the sink installs it, so VertexSink() already returns it.
        ASSERT_EQ(&VertexSink(), &sink);
        IVertexSink& s = VertexSink();
        s.Color(0.25f, 0.5f, 0.75f);
        s.Begin(GL_QUAD_STRIP);
        s.Normal(0.0f, 1.0f, 0.0f);
        s.TexCoord(0.1f, 0.2f);
        s.MultiTexCoord(GL_TEXTURE1, 0.3f, 0.4f);
        s.Vertex(1.0f, 2.0f, 3.0f);
        s.Normal(1.0f, 0.0f, 0.0f);
        s.MultiTexCoord(GL_TEXTURE0, 0.5f, 0.6f);
        s.Vertex(4.0f, 5.0f, 6.0f);
        // A unit whose coordinates the sink does not keep still gets them.
        s.MultiTexCoord(GL_TEXTURE2, 0.7f, 0.8f);
        s.End();
        // Normal, TexCoord and the unit 0 and 1 coordinates are missing. Colour, begin, both
        // vertices, unit 2 and end pass through in the order sent.
        const std::vector<std::string> during = {"color 0.250000,0.500000,0.750000",
                                                 "begin " + std::to_string(GL_QUAD_STRIP),
                                                 "vertex 1.000000,2.000000,3.000000",
                                                 "vertex 4.000000,5.000000,6.000000",
                                                 "tex2 0.700000,0.800000",
                                                 "end"};
        EXPECT_EQ(log.calls, during);
        log.calls.clear();
    }
    // Removed: the sink before it is back, and the last normal and the last
    // coordinates of each unit dropped are sent once, outside any strip.
    EXPECT_EQ(&VertexSink(), &log);
    // Sent in the order normal, unit 0, unit 1. Unit 0 holds the later 0.5, 0.6 pair: TexCoord's
    // 0.1, 0.2 was replaced by the MultiTexCoord on GL_TEXTURE0.
    const std::vector<std::string> after = {"normal 1.000000,0.000000,0.000000", "tex 0.500000,0.600000",
                                            "tex1 0.300000,0.400000"};
    EXPECT_EQ(log.calls, after);
}

TEST(PositionOnlySink, SendsNothingAfterwardsWhenNothingWasDropped)
{
    CallLog log;
    {
        CPositionOnlySink sink;
        VertexSink().Begin(GL_TRIANGLES);
        VertexSink().Vertex(1.0f, 0.0f, 0.0f);
        VertexSink().End();
        // Clearing removes what passed through, so anything that appears afterwards comes from
        // removing the sink.
        log.calls.clear();
    }
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(&VertexSink(), &log);
}

TEST(PositionOnlySink, KeepsOnlyTheCoordinatesOfEachUnitThatCameLast)
{
    CallLog log;
    {
        CPositionOnlySink sink;
        VertexSink().MultiTexCoord(GL_TEXTURE0, 9.0f, 9.0f);
        // TexCoord and MultiTexCoord(GL_TEXTURE0) share one slot, so the 9, 9 pair is never sent.
        VertexSink().TexCoord(0.25f, 0.75f);  // unit 0 again: this one stays
        VertexSink().MultiTexCoord(GL_TEXTURE1, 2.0f, 3.0f);
        VertexSink().MultiTexCoord(GL_TEXTURE1, 4.0f, 5.0f);
    }
    const std::vector<std::string> after = {"tex 0.250000,0.750000", "tex1 4.000000,5.000000"};
    EXPECT_EQ(log.calls, after);
}
