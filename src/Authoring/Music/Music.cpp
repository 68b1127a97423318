#include "Authoring/Music/Music.h"

#include "Authoring/AssetBuild.h"
#include "Authoring/Music/Synthesizer.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel::Authoring {

void WriteMusic(AssetBuild& build) {
    for (const SourceFile& source : build.SourcesOfKind(".score")) {
        AudioClip clip;
        clip.samples = RenderLoop(ParseScore(FileSystem::Disk().Read(source.file)), clip.sampleRate);
        build.output.WriteAudio(source.resourcePath, clip);
    }
}

}  // namespace Quorvel::Authoring
