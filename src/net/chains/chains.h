#pragma once

#include "net/chains/www_loader.h"

/// Fetches the whole account after a login.
class WWWGameDataLoader : public WWWLoader {
    void AddData() override;
    void AddAsyncData() override;
};

/// Refreshes, on a return to the world, what has grown stale.
class WWWChangeSceneLoader : public WWWLoader {
    void AddAsyncData() override;
};

// Each of these fetches a mode's state before its scene opens. The shop scene starts `WWWShopLoader` itself.

class WWWDimensionLoader : public WWWLoader {
    void AddData() override;
};

class WWWDimensionCubeLoader : public WWWLoader {
    void AddData() override;
};

class WWWDimensionEventCubeLoader : public WWWLoader {
    void AddData() override;
};

class WWWDimensionCorridorLoader : public WWWLoader {
    void AddData() override;
};

class WWWDimensionFragmentLoader : public WWWLoader {
    void AddData() override;
};

class WWWLibraryLoader : public WWWLoader {
    void AddData() override;
};

class WWWOtherWorldLoader : public WWWLoader {
    void AddData() override;
    void AddAsyncData() override;
};

class WWWGuildAgitLoader : public WWWLoader {
    void AddData() override;
};

class WWWMultiWorldLoader : public WWWLoader {
    void AddData() override;
};

class WWWGatchaLoader : public WWWLoader {
    void AddData() override;
};

class WWWShopLoader : public WWWLoader {
    void AddData() override;
};
