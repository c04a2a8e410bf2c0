#pragma once

namespace kestrin::maplib {

/// The load state of one assignment of a tile. Each assignment gets a new id, and ids are told apart by
/// identity. Row and column name the slot in the layer's array, not a place in the world.
class TileId {
public:
    TileId(int row, int col) : _row(row), _col(col) {}

    int row() const { return _row; }
    int col() const { return _col; }

    bool loading() const { return _loading; }
    /// Finished: the picture is shown, or was given up.
    bool loaded() const { return _loaded; }
    bool loadError() const { return _loadError; }

    void setLoading(bool loading)
    {
        if (loading) {
            reset();
        }
        _loading = loading;
    }

    void setLoaded(bool loaded)
    {
        _loaded = loaded;
        _loading = _loading && !loaded;
    }

    void setLoadError(bool error) { _loadError = error; }
    void reset() { _loading = _loaded = _loadError = false; }

private:
    int _row;
    int _col;
    bool _loading = false;
    bool _loaded = false;
    bool _loadError = false;
};

} // namespace kestrin::maplib
