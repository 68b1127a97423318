/*
 * Passes each `.json` source to the build's output under the source's own resource path.
 */
#include "Authoring/Texts.h"

#include "Authoring/AssetBuild.h"

namespace Quorvel::Authoring {

void WriteTexts(AssetBuild& build) {
    for (const SourceFile& source : build.SourcesOfKind(".json")) build.output.Import(source.resourcePath, source.file);
}

}  // namespace Quorvel::Authoring
