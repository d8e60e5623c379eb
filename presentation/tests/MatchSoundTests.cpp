// A watched physical match with its sound: the commentary speaks one line at a time, a rule's
// lines follow each other frame by frame, and every clip the match asks for is there.
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "tables/CommentatorListTBL.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using flow_test::PhysicalMatch;
using flow_test::PlayModuleType;

TEST_F(PhysicalMatch, AWatchedMatchSpeaksOneLineAtATimeAndFindsEveryClip) {
    engine::AudioLog::Clear();
    // The mark limits the log check at the end to lines written from here on.
    const size_t logFrom = engine::Log::Lines().size();
    Play(PlayModuleType::SingleView, 17, 3, 4);
    ExpectEveryPlayEnded();

    // Gathers the file names of all groups into one set, since a played clip may belong to any of
    // them.
    std::set<std::string> named;
    for (const auto& [group, clips] : CommentatorListTBL::Inst().dicData)
        for (const CommentatorListData& clip : clips) named.insert(clip.FileName);
    // A frame of -1 means that no line has started or ended yet.
    int lines = 0, followOns = 0, lastStart = -1, lastEnd = -1;
    for (const engine::AudioEvent& e : engine::AudioLog::Events()) {
        if (e.sourcePath.find("Commentary") == std::string::npos) continue;
        if (e.kind == engine::AudioEventKind::End) lastEnd = e.frame;
        if (e.kind != engine::AudioEventKind::Play) continue;
        ++lines;
        EXPECT_TRUE(named.count(e.clip)) << e.clip;
        EXPECT_NE(e.frame, lastStart) << "two lines started in frame " << e.frame;
        // A line that starts in the frame where the last one ended, or in the next, counts as a
        // follow-on: an end in frame 100 and a start in 101 qualify.
        if (lastEnd >= 0 && e.frame - lastEnd <= 1) ++followOns;
        lastStart = e.frame;
    }
    // Without these minimums a silent match would pass, because the checks in the loop run only
    // for lines that play.
    EXPECT_GT(lines, 50);
    EXPECT_GT(followOns, 5);

    const std::vector<std::string> log = engine::Log::Lines();
    for (size_t i = logFrom; i < log.size(); ++i)
        for (const char* missing : {"[SOUND]", "audio clip", "[LoadAsset]", "CommentatorTBL", "CommentatorListTBL",
                                    "SoundListTBL", "SoundGroupTBL"})
            EXPECT_EQ(log[i].find(missing), std::string::npos) << log[i];
    EndMatch();
}

} // namespace
