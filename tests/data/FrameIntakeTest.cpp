/*
 * Sends frame notices through command 524 and checks how the intake turns them into queues of
 * pooled BucketMessage records: numbering, content, order and return to the pool. Notice builds
 * the input, and the fixture's listener on OnSendFrames empties each queue it gets into received.
 * Tests that need the records themselves, or no listener, first remove the fixture's token.
 * Whoever takes a record out of the queue owns it and has to despawn it.
 */
#include "StoreTestSupport.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>
#include <vector>

namespace {

using storetest::StoreTest;

// One raise of the event. An empty list of numbers means that the event came with an empty queue,
// which differs from no raise at all.
struct Received {
    int packetId;
    std::vector<std::int32_t> numbers;
};

// A frame notice of the given server frames with `inner` inner frames each.
std::shared_ptr<gateproto::NTFSendFrames> Notice(const std::vector<std::uint64_t>& frameIds, int inner)
{
    auto notice = std::make_shared<gateproto::NTFSendFrames>();
    for (std::uint64_t id : frameIds) {
        gateproto::Frame* frame = notice->add_frames();
        frame->set_frameid(id);
        // The inner frames are added empty; their numbers are worked out by the intake from the
        // server frame's id.
        for (int i = 0; i < inner; ++i)
            frame->add_inner_frames();
    }
    return notice;
}

class FrameIntakeTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The listener captures the fixture, so its token is kept for TearDown to remove it before
        // the fixture is destroyed.
        token = DataCenter::OnSendFrames.Add([this](int packetId, DataCenter::FrameQueue& queue) {
            Received got{packetId, {}};
            while (!queue.empty()) {
                got.numbers.push_back(queue.front()->frame);
                // The number is read before this move, because the pointer left in the queue is
                // empty afterwards.
                BucketMessage::Despawn(std::move(queue.front()));
                queue.pop_front();
            }
            received.push_back(got);
        });
    }
    void TearDown() override
    {
        // A test may already have removed this token, so removing one that is gone must do no
        // harm.
        DataCenter::OnSendFrames.Remove(token);
        StoreTest::TearDown();
    }
    int FramesNum() const override { return framesNum; }

    // Inner frames per server frame. The expected numbers below are worked out from 4.
    int framesNum = 4;
    std::vector<Received> received;
    decltype(DataCenter::OnSendFrames)::Token token{};
};

TEST_F(FrameIntakeTest, InnerFramesAreNumberedAcrossServerFrames)
{
    // A server frame f starts at (f - 1) * 4 + 1, so frame 2 starts at 5 and frame 3 at 9. The
    // event is raised once per server frame.
    Dispatch(524, Notice({2, 3}, 4));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].packetId, 2);
    EXPECT_EQ(received[0].numbers, (std::vector<std::int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(received[1].packetId, 3);
    EXPECT_EQ(received[1].numbers, (std::vector<std::int32_t>{9, 10, 11, 12}));
}

TEST_F(FrameIntakeTest, NumbersThatDoNotFitAFrameAreNotMade)
{
    struct Case {
        // Frame 0 would start at -3 and is dropped. Frame 536870913 would start at 2147483649, so
        // no number fits, yet its id fits the int packet id and the event comes with an empty
        // queue. For 2^40 even the id does not fit, and nothing is raised.
        std::uint64_t frameId;
        int inner;
        std::vector<std::int32_t> numbers; // empty with raised false: nothing raised
        bool raised;
    };
    // With four inner frames per server frame, server frame 536870912 starts
    // at 2147483645: its fourth inner frame would be 2^31.
    const std::vector<Case> cases = {
        {0, 3, {}, false},
        {1, 3, {1, 2, 3}, true},
        {536870912, 4, {2147483645, 2147483646, 2147483647}, true},
        {536870913, 2, {}, true},
        {std::uint64_t{1} << 40, 2, {}, false},
        {0xFFFFFFFFFFFFFFFFull, 2, {}, false},
    };
    for (const Case& c : cases) {
        // The list belongs to the fixture, so without this the size checks would count earlier
        // cases.
        received.clear();
        Dispatch(524, Notice({c.frameId}, c.inner));
        SCOPED_TRACE(c.frameId);
        if (!c.raised) {
            EXPECT_TRUE(received.empty());
            continue;
        }
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].numbers, c.numbers);
    }
}

TEST_F(FrameIntakeTest, InputsAndEntriesKeepTheirOrderAndBits)
{
    // The fixture's listener despawns what it gets, so it is replaced by one that keeps the
    // records for inspection.
    DataCenter::OnSendFrames.Remove(token);
    std::vector<BucketMessage::Ptr> kept;
    token = DataCenter::OnSendFrames.Add([&kept](int, DataCenter::FrameQueue& queue) {
        while (!queue.empty()) {
            kept.push_back(std::move(queue.front()));
            queue.pop_front();
        }
    });
    auto notice = Notice({1}, 1);
    gateproto::InnerFrame* inner = notice->mutable_frames(0)->mutable_inner_frames(0);
    for (std::uint32_t code : {4u, 100u, 203u}) {
        gateproto::Input* input = inner->add_inputs();
        // The top bit is set on purpose: extending the sign to 64 bits would give
        // 0xFFFFFFFFFFFFFFF0.
        input->set_roleid(0xFFFFFFF0u);
        input->set_input(code);
    }
    gateproto::Entry* entry = inner->add_entries();
    entry->set_roleid(7);
    entry->set_name("Ann");
    entry->set_random(0xDEADBEEFu);
    entry->set_division(0xFFFFFFFFu);
    entry->set_star(12);
    entry->set_color(2);
    entry->set_character(1001);
    entry->set_dash(4001);

    Dispatch(524, notice);
    ASSERT_EQ(kept.size(), 1u);
    // Refers into a record held by kept, so it must not be used after the despawn loop at the end.
    const BucketMessage& bucket = *kept[0];
    ASSERT_EQ(bucket.dataQueue.size(), 3u);
    EXPECT_EQ(bucket.dataQueue[0]->operation, 4u);
    EXPECT_EQ(bucket.dataQueue[1]->operation, 100u);
    EXPECT_EQ(bucket.dataQueue[2]->operation, 203u);
    EXPECT_EQ(bucket.dataQueue[0]->playerId, 0xFFFFFFF0ull); // zero-extended
    ASSERT_EQ(bucket.enterQueue.size(), 1u);
    const EnterMessage& em = *bucket.enterQueue[0];
    EXPECT_EQ(em.playerId, 7u);
    EXPECT_EQ(em.nickname, "Ann");
    EXPECT_EQ(em.seed, 0xDEADBEEFu);
    EXPECT_EQ(em.divisionCsvId, -1); // bit for bit
    EXPECT_EQ(em.star, 12);
    EXPECT_EQ(em.teamId, 2);
    EXPECT_EQ(em.characterId, 1001u);
    EXPECT_EQ(em.dashId, 4001u);
    for (auto& bm : kept)
        BucketMessage::Despawn(std::move(bm));
}

TEST_F(FrameIntakeTest, FramesNobodyTakesGoBackToThePool)
{
    DataCenter::OnSendFrames.Remove(token);
    auto notice = Notice({1}, 3);
    notice->mutable_frames(0)->mutable_inner_frames(0)->add_inputs();
    // The pools may hold records from earlier tests, hence the maximum below. With 5 buckets
    // cached, 3 are taken and returned, leaving 5; with 1 cached, 2 more are made and the pool
    // ends with 3.
    std::size_t buckets = BucketMessage::CachedCount();
    std::size_t operations = OperationMessage::CachedCount();
    Dispatch(524, notice);
    // Every record the intake took from the pools is back in them.
    EXPECT_EQ(BucketMessage::CachedCount(), std::max<std::size_t>(buckets, 3));
    EXPECT_EQ(OperationMessage::CachedCount(), std::max<std::size_t>(operations, 1));
}

TEST_F(FrameIntakeTest, ListenersMayUnsubscribeWhileFramesAreRaised)
{
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads it when the
    // event is raised, after it has been filled.
    decltype(DataCenter::OnSendFrames)::Token second{};
    auto first = DataCenter::OnSendFrames.Add([&](int, DataCenter::FrameQueue&) {
        calls.push_back("first");
        DataCenter::OnSendFrames.Remove(second);
    });
    second = DataCenter::OnSendFrames.Add([&](int, DataCenter::FrameQueue&) { calls.push_back("second"); });
    // Two server frames give two raises. The first listener removes the second during the first
    // raise, and removes it again, without effect, during the second.
    Dispatch(524, Notice({1, 2}, 1));
    // The listener refers to locals of this test, so it is removed before they go out of scope.
    DataCenter::OnSendFrames.Remove(first);
    // The removal takes effect from the next raise on.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

} // namespace
