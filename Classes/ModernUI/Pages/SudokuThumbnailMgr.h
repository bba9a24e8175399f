#pragma once

#include "Core/Names.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Node.h"

#include <deque>
#include <map>
#include <set>

namespace tilvaro {

struct PuzzleData;

/// Small pictures of the variants' and collections' boards. Each is drawn once, kept as a file, and loaded from then
/// on. The manager belongs to the root layer, and works only while it is in the running scene.
class SudokuThumbnailMgr : public engine::Node {
public:
    static SudokuThumbnailMgr* getInstance();
    /// Only forgets the manager: it goes with its scene.
    static void destroyInstance() { _instance = nullptr; }

    /// The picture if it is at hand; else null, and it is on its way.
    engine::Texture* getSudokuThumbnailTexture(SudokuType type);

    /// Puts the pictures of every variant and collection on their way, the variants first, so that a page of cards
    /// seldom has to wait for one.
    void prepareAll();

    /// Gives the picture to `show`, now or from a timer on `owner`. A later call for that owner replaces this one.
    static void whenReady(engine::Node& owner, SudokuType type, const std::function<void(engine::Texture*)>& show);

    /// What the picture of that type shows; empty when there is nothing to show.
    static PuzzleData getSudokuData(SudokuType type);

protected:
    ~SudokuThumbnailMgr() override;
    void onExit() override;

private:
    void startProduction(float interval);
    void run_for_generate_thumbcache3();
    void load(SudokuType type);
    void render(SudokuType type);
    void stopBeingTheInstance() const;

    static inline SudokuThumbnailMgr* _instance = nullptr;

    std::map<SudokuType, engine::Retained<engine::Texture>> _textures;
    std::set<SudokuType> _requested;
    std::deque<SudokuType> _waiting;
};

} // namespace tilvaro
