/*
 * Turns each ".score" source into a stereo clip, stored under the source's own resource path.
 */
#include "Authoring/Music/Music.h"

#include "Authoring/AssetBuild.h"
#include "Authoring/Music/Synthesizer.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel::Authoring {

void WriteMusic(AssetBuild& build) {
    for (const SourceFile& source : build.SourcesOfKind(".score")) {
        const StereoLoop loop = RenderLoop(ParseScore(FileSystem::Disk().Read(source.file)), MusicSampleRate);
        // The clip must state the rate it was rendered at, or its pitch and tempo would shift.
        build.output.WriteAudio(source.resourcePath, {{}, MusicSampleRate, loop.Interleaved(), 2});
    }
}

}  // namespace Quorvel::Authoring
