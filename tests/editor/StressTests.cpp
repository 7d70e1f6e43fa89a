/*
 * One thread renders audio, a second saves, automates and loads state, and the test's own thread
 * opens and closes the editor forty times, all on the same processor. Atomic counters show how far
 * the two loops have come. An atomic flag ends both before they are joined, and the count of
 * non-finite blocks is judged after that.
 */
#include "tests/support/MessageLoop.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>
#include <thread>

using namespace testsupport;

TEST (Stress, AudioAutomationStateAndWindowAllAtOnce)
{
    Rig rig (everythingOn);
    std::atomic<bool> shouldStop { false };
    std::atomic<int> numBlocks { 0 }, numBadBlocks { 0 }, numLoads { 0 };

    const auto processBlocks = [&]
    {
        for (juce::Random random (4); ! shouldStop; ++numBlocks)
        {
            auto block = makeNoise (1 + random.nextInt (Rig::maximumBlockSize));
            rig.process (block);
            numBadBlocks += ! isFinite (block);
        }
    };

    const auto automateSaveAndLoad = [&]
    {
        for (juce::Random random (5); ! shouldStop; ++numLoads)
        {
            const auto chunk = rig.save();
            rig.automate (random);
            rig.load (random.nextBool() ? chunk : makeChunk ("<x1><PARAM id='s1' value='nan'/></x1>"));

            // JUCE's locks are not fair, and the other threads need their turn.
            juce::Thread::sleep (1);
        }
    };

    std::thread audioThread (processBlocks), hostThread (automateSaveAndLoad);

    for (int opening = 0; opening < 40; ++opening)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditorIfNeeded());
        editor->addToDesktop (0);
        editor->setVisible (true);

        // The goals start from the counts at this moment, so this editor has to stay open through
        // 20 further blocks and 20 further loads.
        const auto blockGoal = numBlocks + 20, loadGoal = numLoads + 20;
        EXPECT_TRUE (dispatchUntil ([&] { return numBlocks >= blockGoal && numLoads >= loadGoal; }));
        // The processor must forget the editor before the unique_ptr deletes it at the end of this
        // pass.
        rig.processor.editorBeingDeleted (editor.get());
    }

    shouldStop = true;
    audioThread.join();
    hostThread.join();

    EXPECT_EQ (numBadBlocks, 0);
}
